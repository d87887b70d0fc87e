/*
 * Works with the travel H - D: its swept volume over B, together with the head volume V, gives the
 * ratio R. Each function solves for one of R, V and H from the rest using the shared compression
 * helpers.
 */
#include "motrel/trapped_compression.h"

#include <array>

#include "compression.h"
#include "invalid_input.h"
#include "page_messages.h"

namespace motrel::trapped_compression {

// H > D keeps the travel positive: H = 60 and D = 20 sweep a travel of 40.
Extended trappedRatio(double B, double D, double H, double V) {
    invalidUnless(B > 0 && H > D && V > 0);
    return compression::ratio(compression::sweptVolume(B, Extended(H) - D), V);
}

Extended headVolume(double B, double D, double H, double R) {
    invalidUnless(B > 0 && H > D && R > 1);
    return compression::headVolumeFor(compression::sweptVolume(B, Extended(H) - D), R);
}

// D is added to the helper's travel, undoing the H - D that the other two functions take.
Extended exhaustHeight(double B, double D, double V, double R) {
    invalidUnless(B > 0 && V > 0 && R > 1);
    return compression::travelFor(B, V, R) + D;
}

namespace {

constexpr std::array<Selector, 3> selectors = {{
    {R, [](Quantities q) { return trappedRatio(q[B], q[D], q[H], q[V]); }},
    {V, [](Quantities q) { return headVolume(q[B], q[D], q[H], q[R]); }},
    {H, [](Quantities q) { return exhaustHeight(q[B], q[D], q[V], q[R]); }},
}};

constexpr PageDescription description{fieldCount, selectors, fillThemOutMessage};

}  // namespace

const PageDescription& page() { return description; }

const Calculator& calculator() {
    static const Calculator entry{
        .name = name, .caption = caption, .page = description, .fields = fields, .hasTab = false};
    return entry;
}

}  // namespace motrel::trapped_compression
