/*
 * Converts between T and A, where A = T / 2. Both directions reject any timing outside 0 to 360
 * degrees, so A stays within 0 to 180.
 */
#include "motrel/port_angles.h"

#include <array>

#include "invalid_input.h"
#include "page_messages.h"
#include "timing_range.h"

namespace motrel::port_angles {

Extended fromDeadCentre(double T) {
    invalidUnless(isTiming(T));
    return Extended(T) * 0.5;
}

// The range is checked on the doubled result: A = 100 gives 200, but A = 200 gives 400 and is
// rejected.
Extended timing(double A) {
    const Extended timing = Extended(A) * 2;
    invalidUnless(isTiming(timing));
    return timing;
}

namespace {

constexpr std::array<Selector, 2> selectors = {{
    {A, [](Quantities q) { return fromDeadCentre(q[T]); }},
    {T, [](Quantities q) { return timing(q[A]); }},
}};

constexpr PageDescription description{fieldCount, selectors, fillThemOutMessage};

}  // namespace

const PageDescription& page() { return description; }

const Calculator& calculator() {
    static const Calculator entry{
        .name = name, .caption = caption, .page = description, .fields = fields, .hasTab = false};
    return entry;
}

}  // namespace motrel::port_angles
