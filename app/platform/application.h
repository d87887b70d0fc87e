// The application object: the toolkit, set up for the program's windows, and the one place where
// an unexpected error that left a handler of the form is shown.
#pragma once

#include <QApplication>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace motrel::app {

class Application : public QApplication {
    Q_OBJECT

public:
    // Sets the program's style, accessible roles, icon, desktop entry and title, before any
    // window exists. The program, its tests, the screenshot tool and the benchmarks all start
    // with this object.
    Application(int& argc, char** argv);

    // The title captions the error box.
    static QString title();

    // The global error handler: shows the error box for what is truly unexpected, an error that
    // left a handler of the form. A click's own failures come back as values and are shown by
    // its page.
    static void handleException(const std::exception& error);
};

// Calls a handler of the form from a place where Qt called the program. Whatever it throws
// stops here and goes to the global error handler, so no exception unwinds through Qt.
template <class Handler>
void callHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        Application::handleException(error);
    }
}

// Started on X11 or Wayland without a display, the toolkit would abort. This returns the
// one line to print instead, or nothing when a display (or another platform) is set.
std::optional<std::string> missingDisplayMessage(const char* programName);

}  // namespace motrel::app
