/*
 * Ties L to N through L N = 250 C T / 3, with T a timing in (0, 360] and C positive. The two
 * functions are the same expression with L and N swapped.
 */
#include "motrel/tuned_pipe.h"

#include <array>

#include "invalid_input.h"
#include "page_messages.h"

namespace motrel::tuned_pipe {

namespace {

// A port that opens, and a wave that moves.
void checkPortAndWave(double T, double C) { invalidUnless(T > 0 && T <= 360 && C > 0); }

}  // namespace

// 1000 mm/m over 12 is the exact 250/3.
Extended tunedLength(double T, double N, double C) {
    // With C = 500, T = 180 and N = 9000, this is 22500000 / 27000 = 833.33.
    checkPortAndWave(T, C);
    invalidUnless(N >= 0);
    return ((Extended(C) * T) * 250) / (Extended(N) * 3);
}

// Inverting that example, L = 833.33 gives back N of about 9000.
Extended rpm(double T, double C, double L) {
    checkPortAndWave(T, C);
    invalidUnless(L >= 0);
    return ((Extended(C) * T) * 250) / (Extended(L) * 3);
}

namespace {

constexpr std::array<Selector, 2> selectors = {{
    {L, [](Quantities q) { return tunedLength(q[T], q[N], q[C]); }},
    {N, [](Quantities q) { return rpm(q[T], q[C], q[L]); }},
}};

constexpr PageDescription description{fieldCount, selectors, fillThemOutMessage};

}  // namespace

const PageDescription& page() { return description; }

const Calculator& calculator() {
    static const Calculator entry{
        .name = name, .caption = caption, .page = description, .fields = fields, .hasTab = false};
    return entry;
}

}  // namespace motrel::tuned_pipe
