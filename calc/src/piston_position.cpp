// The drop is the Transfer / Exhaust page's port height with no deck; the angle comes back as
// that page's opening angle does: the pin lies at d = r + L - x from the crank axis, and the
// law of cosines gives cos phi = (d^2 + r^2 - L^2) / (2 r d).
#include "motrel/piston_position.h"

#include <array>

#include "invalid_input.h"
#include "page_messages.h"

namespace motrel::piston_position {

namespace {

// A crank that turns: some stroke, and a rod at least as long as the crank throw.
void checkCrank(double S, double L) { invalidUnless(S > 0 && 2 * L >= S); }

}  // namespace

Extended pistonDrop(double A, double S, double L) {
    checkCrank(S, L);
    const Extended c = cos(Extended(A) * (Extended(storedPi) / 180));
    const Extended radius = Extended(0.5) * S;
    const Extended sineTerm = (c * c) * (Extended(S) * S) - Extended(S) * S;  // -(S sin)^2
    // The rod spans sqrt(L^2 - r^2 sin^2) vertically between crank pin and piston pin.
    return ((radius + L) - c * radius) - Extended(0.5) * sqrt((Extended(L) * L) * 4 + sineTerm);
}

Extended crankAngle(double X, double S, double L) {
    checkCrank(S, L);
    invalidUnless(X >= 0 && X <= S);
    const Extended radiusTerm = (Extended(S) * S) * 0.25 - Extended(L) * L;  // r^2 - L^2
    const Extended pinDistance = (Extended(0.5) * S + L) - X;                // d
    const Extended cosAngle =
        (pinDistance * pinDistance + radiusTerm) / (pinDistance * S);  // (d^2+r^2-L^2)/(2rd)
    return arccos(cosAngle) * (Extended(180) / storedPi);
}

namespace {

constexpr std::array<Selector, 2> selectors = {{
    {A, [](Quantities q) { return crankAngle(q[X], q[S], q[L]); }},
    {X, [](Quantities q) { return pistonDrop(q[A], q[S], q[L]); }},
}};

constexpr PageDescription description{fieldCount, selectors, fillThemOutMessage};

}  // namespace

const PageDescription& page() { return description; }

const Calculator& calculator() {
    static const Calculator entry{
        .name = name, .caption = caption, .page = description, .fields = fields, .hasTab = false};
    return entry;
}

}  // namespace motrel::piston_position
