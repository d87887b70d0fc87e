// The two evaluations behind sine and cosine. The fixed-point one (fixed_point_trigonometry.cpp)
// serves the angles the program meets at a tenth of the cost of Boost's at 128 bits
// (extended_trigonometry.cpp), which serves the rest. Both give the correctly rounded value
// but for cases far rarer than any input, except that Boost's may miss the last bit beside a
// multiple of pi/2. The tests hold one against the other.
#pragma once

#include <array>

#include "motrel/extended.h"
#include "uint128.h"

namespace motrel::trigonometry {

// 2^-20 <= |x| < 2^10: every angle of whole or fractional degrees up to a few turns. Below,
// the sine is x but for a few units; above, the argument leaves the angles the program forms.
bool inFixedPointRange(const Extended& x);

// For x in that range.
Extended fixedPointSine(const Extended& x);
Extended fixedPointCosine(const Extended& x);

// Boost.Multiprecision's sine and cosine at 128 bits of the exact argument, rounded once;
// x finite. Beside a multiple of pi/2 its 128 bits of pi leave fewer than 64 right bits of the
// small result.
Extended wideSine(const Extended& x);
Extended wideCosine(const Extended& x);

// sin and cos of j pi/128 for j = 1..32, at index j - 1, rounded to units of 2^-128: the steps
// of 1/64 of a quarter turn that the fixed-point evaluation starts from.
struct SineAndCosine {
    UInt128 sine;
    UInt128 cosine;
};
extern const std::array<SineAndCosine, 32> steps;

}  // namespace motrel::trigonometry
