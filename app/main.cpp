// Dorvik's Motrel Calculator: the application, its one window and the event loop; closing the
// window ends the program. Nothing is stored.
#include <iostream>

#include "form1.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    using namespace motrel::app;
    if (auto problem = missingDisplayMessage("motrel-calculator")) {
        std::cerr << *problem << '\n';
        return 1;
    }
    Application application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return Application::exec();
}
