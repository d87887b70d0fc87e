/*
 * Four rearrangements of one relation, V = 3 N C F / (50 R G), each solving it for V, N, F or R
 * from the rest. G and C are only ever given, and no input is range-checked here.
 */
#include "motrel/speed.h"

#include <array>

#include "page_messages.h"

namespace motrel::speed {

// Each formula keeps its grouping: numerator and denominator are formed, then divided once.
Extended roadSpeed(double N, double F, double R, double G, double C) {
    // With N = 6000, C = 1900, F = 14, R = 42 and G = 3, this is 478800000 / 6300 = 76000.
    return ((Extended(3) * N) * C * F) / ((Extended(50) * R) * G);
}

Extended engineSpeed(double V, double F, double R, double G, double C) {
    return ((Extended(50) * V) * R * G) / ((Extended(3) * C) * F);
}

Extended frontSprocket(double V, double N, double R, double G, double C) {
    return ((Extended(50) * V) * R * G) / ((Extended(3) * C) * N);
}

Extended rearSprocket(double V, double N, double F, double G, double C) {
    return ((Extended(3) * N) * C * F) / ((Extended(50) * V) * G);
}

namespace {

// No entry computes G or C, so those two fields are always inputs.
constexpr std::array<Selector, 4> selectors = {{
    {V, [](Quantities q) { return roadSpeed(q[N], q[F], q[R], q[G], q[C]); }},
    {N, [](Quantities q) { return engineSpeed(q[V], q[F], q[R], q[G], q[C]); }},
    {F, [](Quantities q) { return frontSprocket(q[V], q[N], q[R], q[G], q[C]); }},
    {R, [](Quantities q) { return rearSprocket(q[V], q[N], q[F], q[G], q[C]); }},
}};

constexpr PageDescription description{fieldCount, selectors, fillTheOutMessage};

}  // namespace

const PageDescription& page() { return description; }

const Calculator& calculator() {
    static const Calculator entry{
        .name = name, .caption = caption, .page = description, .fields = fields, .hasTab = true};
    return entry;
}

}  // namespace motrel::speed
