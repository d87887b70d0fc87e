// The start of the toolkit, made to fail with one plain line and to leave nothing behind.
#pragma once

#include <string>
#include <string_view>

namespace motrel::app {

// Lives from just before the application object is created until it stands.
//
// Meanwhile the toolkit's messages are held back. When the toolkit gives up because it cannot
// reach the display or load its platform plugin, which it would end with an abort and a hint
// to reinstall, the program prints one line instead (its name, the toolkit's cause and what to
// do) and exits with status 1. Once the application stands, the held messages go out as they
// would have, and every later message, a fatal one included, takes the toolkit's usual course.
//
// It also keeps the D-Bus library from launching a bus of its own when the session has none
// (as under xvfb-run): that bus daemon would outlive the program and write into the home
// folder.
class ToolkitStart {
public:
    explicit ToolkitStart(std::string programName);
    ~ToolkitStart();
    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;

    // The application stands: lets the held messages out and hands messages back to the
    // toolkit's own handling.
    void done();
};

// What to do when the window cannot be opened, as the end of the line that says so.
std::string startAdvice(std::string_view programName);

// The one line for a start-up that the toolkit gave up on. `cause` is the toolkit's own word,
// e.g. "could not connect to display :99".
std::string toolkitFailureLine(std::string_view programName, std::string_view cause);

}  // namespace motrel::app
