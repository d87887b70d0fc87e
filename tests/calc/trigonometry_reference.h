// Sine and cosine from Boost.Multiprecision at 256 bits, rounded once, for the trigonometry
// tests: correctly rounded also beside the multiples of pi/2, where the library's own Boost
// evaluation at 128 bits keeps fewer right bits than the small result needs.
#pragma once

#include <cstdint>

#include "motrel/extended.h"

namespace motrel::trigonometry_reference {

Extended sine(const Extended& x);  // x finite
Extended cosine(const Extended& x);

// The extended value nearest to k pi/4.
Extended nearestToQuarterPiTimes(int k);

// sin(j pi/128) and cos(j pi/128) rounded to units of 2^-128: the 128 bits in two halves.
struct Fraction {
    std::uint64_t high;
    std::uint64_t low;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};
Fraction sineOfStep(int j);
Fraction cosineOfStep(int j);

}  // namespace motrel::trigonometry_reference
