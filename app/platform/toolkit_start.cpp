#include "platform/toolkit_start.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

namespace motrel::app {
namespace {

// A text of the message context, which may be absent (no file and function in a release build).
class ContextText {
public:
    explicit ContextText(const char* text)
        : text_(text != nullptr ? std::optional(text) : std::nullopt) {}
    const char* get() const { return text_ ? text_->c_str() : nullptr; }
    bool is(std::string_view other) const { return text_ && *text_ == other; }
    bool startsWith(std::string_view prefix) const { return text_ && text_->starts_with(prefix); }

private:
    std::optional<std::string> text_;
};

// One message of the toolkit, kept with its context so that it can go out unchanged.
struct HeldMessage {
    QtMsgType type;
    ContextText category;
    ContextText file;
    ContextText function;
    int line;
    QString text;
};

// The handler is a plain function, so what it works with lives here, for the one start there is.
struct StartState {
    std::mutex mutex;  // the toolkit may report from its own threads
    bool holding = false;
    std::string programName;
    QtMessageHandler toolkitHandler = nullptr;
    std::vector<HeldMessage> held;
};
StartState state;

// The toolkit's own word on why no platform could start. The platform plugin's word ("could not
// connect to display :99") is the cause; the plugin loader's ("Could not load the Qt platform
// plugin ...") only follows it, and stands alone when the plugin does not exist at all.
std::optional<QString> platformCause(const std::vector<HeldMessage>& held) {
    std::optional<QString> fromLoader;
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        if (!it->category.startsWith("qt.qpa")) continue;
        if (!it->category.is("qt.qpa.plugin")) return it->text;
        if (!fromLoader) fromLoader = it->text;
    }
    return fromLoader;
}

std::string oneLine(const QString& text) { return text.simplified().toStdString(); }

[[noreturn]] void failWithOneLine(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // Not exit(): the application object is half built, and nothing of the program needs
    // saving.
    std::_Exit(1);
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(state.mutex);
    if (!state.holding) {  // a thread that took this handler just before it was handed back
        lock.unlock();
        state.toolkitHandler(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        state.held.push_back({type, ContextText(context.category), ContextText(context.file),
                              ContextText(context.function), context.line, text});
        return;
    }
    // The toolkit would abort as soon as this returns.
    if (auto cause = platformCause(state.held)) {
        failWithOneLine(toolkitFailureLine(state.programName, oneLine(*cause)));
    }
    failWithOneLine(state.programName + ": " + oneLine(text));
}

// Asked for the session bus, libdbus connects to DBUS_SESSION_BUS_ADDRESS, else to the user's
// bus socket in XDG_RUNTIME_DIR, else it launches a bus daemon of its own for the X display. An
// address of a transport that does not exist makes the last case fail at once instead.
void keepDBusFromLaunchingABus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
        std::error_code unused;
        if (std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", unused)) return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace

ToolkitStart::ToolkitStart(std::string programName) {
    keepDBusFromLaunchingABus();
    const std::lock_guard lock(state.mutex);
    state.programName = std::move(programName);
    state.held.clear();
    state.holding = true;
    state.toolkitHandler = qInstallMessageHandler(holdOrFail);
}

ToolkitStart::~ToolkitStart() { done(); }

void ToolkitStart::done() {
    std::vector<HeldMessage> held;
    QtMessageHandler toolkitHandler = nullptr;
    {
        const std::lock_guard lock(state.mutex);
        if (!state.holding) return;
        state.holding = false;
        qInstallMessageHandler(state.toolkitHandler);
        toolkitHandler = state.toolkitHandler;
        held.swap(state.held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.get(), message.line, message.function.get(),
                                         message.category.get());
        toolkitHandler(message.type, context, message.text);
    }
}

std::string startAdvice(std::string_view programName) {
    std::string advice = "run it in a desktop session, or without a screen as: xvfb-run -a ";
    advice += programName;
    return advice;
}

std::string toolkitFailureLine(std::string_view programName, std::string_view cause) {
    std::string line(programName);
    line += ": cannot open the window (";
    line += cause;
    line += "); ";
    line += startAdvice(programName);
    return line;
}

}  // namespace motrel::app
