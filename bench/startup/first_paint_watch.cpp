/*
 * Measures when a given process's first top-level window is first drawn on the X display. The
 * constructor opens the display, listens for maps and destroys of the root window's children, and
 * starts a DAMAGE watch on the root that reports every drawing request. waitForFirstPaint reads
 * events through nextEvent, takes the first map of a window owned by the given process, and
 * returns the first drawing that overlaps it. waitUntilDestroyed then waits for that window to go
 * and drops all queued events, so the next measurement starts from an empty queue.
 */
#include "first_paint_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace motrel::bench {
namespace {

Display* asDisplay(void* display) { return static_cast<Display*>(display); }

// Open-ended intersection, so rectangles that only share an edge do not overlap: a window at x 0,
// width 100, and an area at x 100 give 100 < 100, false.
bool overlaps(const XRectangle& area, const XWindowAttributes& window) {
    return area.x < window.x + window.width && window.x < area.x + area.width &&
           area.y < window.y + window.height && window.y < area.y + area.height;
}

double msSince(Clock::time_point start, Clock::time_point now) {
    return std::chrono::duration<double, std::milli>(now - start).count();
}

}  // namespace

struct FirstPaintWatch::Event {
    XEvent x;
    Clock::time_point seen;
};

FirstPaintWatch::FirstPaintWatch(bool verbose)
    : display_(XOpenDisplay(nullptr)), verbose_(verbose) {
    Display* display = asDisplay(display_);
    if (display == nullptr) throw std::runtime_error("cannot open the X display (DISPLAY)");
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase_, &errorBase))
        throw std::runtime_error("the X server has no DAMAGE extension");
    int major = 0;
    int minor = 0;
    // The extension expects the client to announce its version before other requests; the numbers
    // it returns are not used.
    XDamageQueryVersion(display, &major, &minor);
    const Window root = DefaultRootWindow(display);
    // Brings the MapNotify and DestroyNotify events of top-level windows that waitForFirstPaint
    // and waitUntilDestroyed look for.
    XSelectInput(display, root, SubstructureNotifyMask);
    // Raw rectangles: one event per drawing request, with where it drew, and no region kept
    // in the server that would have to be subtracted again.
    damage_ = XDamageCreate(display, root, XDamageReportRawRectangles);
    pidAtom_ = XInternAtom(display, "_NET_WM_PID", False);
    // The pointer waits in the screen's bottom right corner, outside either program's window:
    // a window mapped under it gets an enter event before its first paint and loads a cursor,
    // which would count for one program and not the other, by where each window lands.
    XWarpPointer(display, None, root, 0, 0, 0, 0, DisplayWidth(display, DefaultScreen(display)) - 1,
                 DisplayHeight(display, DefaultScreen(display)) - 1);
    // Waits until the server has taken every request, so the watch is in place before the measured
    // program starts.
    XSync(display, False);
}

FirstPaintWatch::~FirstPaintWatch() {
    Display* display = asDisplay(display_);
    XDamageDestroy(display, damage_);
    XCloseDisplay(display);
}

// Discarding the queue keeps maps and drawings from an earlier run out of the next measurement.
void FirstPaintWatch::forgetPastEvents() { XSync(asDisplay(display_), True); }

// Returns false once the deadline passes with no event; each event is stamped when it is read, not
// when the server sent it.
bool FirstPaintWatch::nextEvent(Event& event, Clock::time_point deadline) {
    Display* display = asDisplay(display_);
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        // The cast to milliseconds truncates, so 1.7 ms left becomes 1; the extra millisecond
        // keeps the poll from waking just before the deadline and spinning.
        poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
    XNextEvent(display, &event.x);
    event.seen = Clock::now();
    return true;
}

// Returns 0 when the window has no such property, or it is not one 32-bit value.
pid_t FirstPaintWatch::ownerOf(unsigned long window) {
    Display* display = asDisplay(display_);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count == 1) {
        // Xlib hands 32-bit property values back as longs, hence the read as unsigned long.
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    return pid;
}

std::optional<FirstPaint> FirstPaintWatch::waitForFirstPaint(pid_t pid,
                                                             Clock::time_point deadline) {
    Display* display = asDisplay(display_);
    const Window root = DefaultRootWindow(display);
    const Clock::time_point start = Clock::now();
    std::optional<FirstPaint> found;
    XWindowAttributes mapped{};
    Event event{};
    while (nextEvent(event, deadline)) {
        // Only the first map of a matching window counts; later maps are ignored once found is
        // set.
        if (event.x.type == MapNotify && event.x.xmap.event == root && !found) {
            const Window window = event.x.xmap.window;
            // Qt names the owning process on each of its top-level windows.
            if (ownerOf(window) != pid) continue;
            if (!XGetWindowAttributes(display, window, &mapped)) continue;
            found = FirstPaint{window, event.seen, {}};
            if (verbose_)
                std::fprintf(stderr, "  %8.2f ms  map 0x%lx %dx%d+%d+%d\n",
                             msSince(start, event.seen), window, mapped.width, mapped.height,
                             mapped.x, mapped.y);
        } else if (event.x.type == damageEventBase_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event.x);
            if (verbose_)
                std::fprintf(stderr, "  %8.2f ms  damage %dx%d+%d+%d%s\n",
                             msSince(start, event.seen), damage.area.width, damage.area.height,
                             damage.area.x, damage.area.y, found ? "" : " (before the map)");
            // A default time point marks "not painted yet", so only the first overlapping drawing
            // is taken; drawings before the map are logged but never count.
            if (found && overlaps(damage.area, mapped) && found->painted == Clock::time_point{}) {
                found->painted = event.seen;
                if (!verbose_) return found;
                // Shows what else is drawn soon after, to tell whether the first drawing was the
                // whole window.
                deadline = std::min(deadline, event.seen + std::chrono::milliseconds(300));
            }
        }
    }
    // Also the way out in verbose mode, after the 300 ms of further logging; no map or no
    // overlapping drawing by the deadline gives nullopt.
    if (found && found->painted != Clock::time_point{}) return found;
    return std::nullopt;
}

void FirstPaintWatch::waitUntilDestroyed(unsigned long window, Clock::time_point deadline) {
    Event event{};
    while (nextEvent(event, deadline)) {
        if (event.x.type == DestroyNotify && event.x.xdestroywindow.window == window) break;
    }
    // Runs whether the window went or the deadline passed.
    forgetPastEvents();
}

}  // namespace motrel::bench
