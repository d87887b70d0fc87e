/*
 * Solves the relation among B, S and V for whichever is missing. Each direction first requires
 * both of its inputs to be positive, then hands the arithmetic to the compression helpers that the
 * trapped-compression page also uses.
 */
#include "motrel/swept_volume.h"

#include <array>

#include "compression.h"
#include "invalid_input.h"
#include "page_messages.h"

namespace motrel::swept_volume {

Extended sweptVolume(double B, double S) {
    invalidUnless(B > 0 && S > 0);
    return compression::sweptVolume(B, S);
}

// This is the two-argument travelFor; the trapped-compression page calls it with a ratio as well.
Extended stroke(double B, double V) {
    invalidUnless(B > 0 && V > 0);
    return compression::travelFor(B, V);
}

Extended bore(double S, double V) {
    invalidUnless(S > 0 && V > 0);
    return compression::boreFor(S, V);
}

namespace {

constexpr std::array<Selector, 3> selectors = {{
    {V, [](Quantities q) { return sweptVolume(q[B], q[S]); }},
    {S, [](Quantities q) { return stroke(q[B], q[V]); }},
    {B, [](Quantities q) { return bore(q[S], q[V]); }},
}};

constexpr PageDescription description{fieldCount, selectors, fillThemOutMessage};

}  // namespace

const PageDescription& page() { return description; }

const Calculator& calculator() {
    static const Calculator entry{
        .name = name, .caption = caption, .page = description, .fields = fields, .hasTab = false};
    return entry;
}

}  // namespace motrel::swept_volume
