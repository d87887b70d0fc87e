// Dorvik's Motrel Calculator: the application, its one window and the event loop; closing the
// window ends the program. Nothing is stored.
#include <iostream>

#include "form1.h"
#include "platform/application.h"
#include "platform/toolkit_start.h"

int main(int argc, char** argv) {
    using namespace motrel::app;
    constexpr char programName[] = "motrel-calculator";
    if (auto problem = missingDisplayMessage(programName)) {
        std::cerr << *problem << '\n';
        return 1;
    }
    ToolkitStart toolkitStart(programName);
    Application application(argc, argv);
    toolkitStart.done();
    TForm1 Form1;
    Form1.show();
    return Application::exec();
}
