/*
 * Relates H, Ht and R by R = H - Ht, and solves for R or Ht from the other two.
 */
#include "motrel/port_raise.h"

#include <array>

#include "invalid_input.h"
#include "page_messages.h"

namespace motrel::port_raise {

// Only the two heights must be positive; R may come out negative, as H = 28 and Ht = 30 give -2.
Extended raise(double H, double Ht) {
    invalidUnless(H > 0 && Ht > 0);
    return Extended(H) - Ht;
}

// R of either sign passes, but the result must stay positive: H = 30 with R = 31 gives -1 and is
// rejected.
Extended targetHeight(double H, double R) {
    invalidUnless(H > 0);
    const Extended target = Extended(H) - R;
    invalidUnless(target > 0);
    return target;
}

namespace {

constexpr std::array<Selector, 2> selectors = {{
    {R, [](Quantities q) { return raise(q[H], q[Ht]); }},
    {Ht, [](Quantities q) { return targetHeight(q[H], q[R]); }},
}};

constexpr PageDescription description{fieldCount, selectors, fillThemOutMessage};

}  // namespace

const PageDescription& page() { return description; }

const Calculator& calculator() {
    static const Calculator entry{
        .name = name, .caption = caption, .page = description, .fields = fields, .hasTab = false};
    return entry;
}

}  // namespace motrel::port_raise
