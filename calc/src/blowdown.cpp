/*
 * Blowdown is half the gap between exhaust and transfer timing, B = (E - T) / 2 degrees, and the
 * transfer timing comes back as T = E - 2B: for E = 190 and T = 130, B = 30, and 190 - 2 * 30
 * gives 130 again.
 */
#include "motrel/blowdown.h"

#include <array>

#include "invalid_input.h"
#include "page_messages.h"
#include "timing_range.h"

namespace motrel::blowdown {

Extended blowdown(double E, double T) {
    invalidUnless(isTiming(E) && isTiming(T));
    return (Extended(E) - T) * 0.5;
}

Extended transferTiming(double E, double B) {
    invalidUnless(isTiming(E));
    // The derived timing is checked too, since a large B can push E - 2B out of what isTiming
    // accepts.
    const Extended timing = Extended(E) - Extended(B) * 2;
    invalidUnless(isTiming(timing));
    return timing;
}

namespace {

constexpr std::array<Selector, 2> selectors = {{
    {B, [](Quantities q) { return blowdown(q[E], q[T]); }},
    {T, [](Quantities q) { return transferTiming(q[E], q[B]); }},
}};

constexpr PageDescription description{fieldCount, selectors, fillThemOutMessage};

}  // namespace

const PageDescription& page() { return description; }

const Calculator& calculator() {
    static const Calculator entry{
        .name = name, .caption = caption, .page = description, .fields = fields, .hasTab = false};
    return entry;
}

}  // namespace motrel::blowdown
