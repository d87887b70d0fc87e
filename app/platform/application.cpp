#include "platform/application.h"

#include <QGuiApplication>
#include <QIcon>
#include <cstdlib>

#include "embedded_pictures.h"
#include "motrel/number_text.h"
#include "platform/accessibility.h"
#include "platform/dialogs.h"
#include "platform/field_text.h"
#include "platform/style.h"
#include "platform/toolkit_start.h"
#include "program_title.h"

namespace motrel::app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(new TStyle);
    installAccessibleRoles();
    setWindowIcon(motrel::pictures::mainIcon.icon());
    // Lets docks and Wayland compositors match the window to its installed desktop entry.
    setDesktopFileName(QStringLiteral("example.dorvik.MotrelCalculator"));
}

// Not the toolkit's display name, which the window system would append to every other window's
// caption, the error dialog's "Error" among them.
QString Application::title() { return QString::fromUtf8(programTitle); }

void Application::handleException(const std::exception& error) {
    showErrorBox(title(), {fromFieldBytes(motrel::errorBoxText(error.what()))});
}

std::optional<std::string> missingDisplayMessage(const char* programName) {
    auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (isSet("QT_QPA_PLATFORM")) return std::nullopt;  // offscreen, vnc, ... need no display
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return std::nullopt;
    return std::string(programName) + ": no display to open the window on (DISPLAY is not set); " +
           startAdvice(programName);
}

}  // namespace motrel::app
