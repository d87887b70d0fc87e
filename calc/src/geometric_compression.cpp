/*
 * Compression ratio from bore, stroke and head volume, or head volume from a ratio, each
 * registered as one selector of a two-way page.
 */
#include "motrel/geometric_compression.h"

#include <array>

#include "compression.h"
#include "invalid_input.h"
#include "page_messages.h"

namespace motrel::geometric_compression {

Extended geometricRatio(double B, double S, double V) {
    // Nonpositive dimensions throw EInvalidOp, ending the click with the error box.
    invalidUnless(B > 0 && S > 0 && V > 0);
    return compression::ratio(compression::sweptVolume(B, S), V);
}

Extended headVolume(double B, double S, double R) {
    // R must exceed 1: a ratio of 1 or less leaves no room for any head volume.
    invalidUnless(B > 0 && S > 0 && R > 1);
    return compression::headVolumeFor(compression::sweptVolume(B, S), R);
}

namespace {

// Each selector names the field it writes and computes from the other fields; the one it writes is
// not read.
constexpr std::array<Selector, 2> selectors = {{
    {R, [](Quantities q) { return geometricRatio(q[B], q[S], q[V]); }},
    {V, [](Quantities q) { return headVolume(q[B], q[S], q[R]); }},
}};

constexpr PageDescription description{fieldCount, selectors, fillThemOutMessage};

}  // namespace

const PageDescription& page() { return description; }

const Calculator& calculator() {
    static const Calculator entry{
        .name = name, .caption = caption, .page = description, .fields = fields, .hasTab = false};
    return entry;
}

}  // namespace motrel::geometric_compression
