// What the arithmetic (extended.cpp) and the trigonometry (extended_trigonometry.cpp) share:
// the format's limits, finite values taken apart, and the one rounding that every operation
// ends with.
#pragma once

#include <cstdint>

#include "motrel/extended.h"
#include "uint128.h"

namespace motrel::extended_parts {

constexpr int bias = Extended::exponentBias;
constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
constexpr int smallestNormalExponent = 1 - bias;                       // 2^-16382
constexpr int largestExponent = Extended::specialExponent - 1 - bias;  // 2^16383
constexpr int subnormalUnitExponent = smallestNormalExponent - 63;     // 2^-16445

inline Extended signedZero(bool negative) { return Extended::fromParts(negative, 0, 0); }

// A finite nonzero value taken apart: |x| = significand * 2^(exponent - 63), bit 63 of the
// significand set. A subnormal is normalized, its exponent then lies below -16382.
struct Parts {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Parts partsOf(const Extended& x);  // x finite and nonzero

// Rounds the exact value +-(bits + f) * 2^(exponent - 127), bit 127 of `bits` set, to nearest
// with ties to even: onto 64 bits, and below 2^-16382 onto the subnormal grid, in one step as
// the x87 unit does. 0 < f < 1 when `inexact` (more bits were nonzero below `bits`), else
// f = 0. An underflow to zero keeps the sign; EOverflow beyond the largest extended value.
Extended rounded(bool negative, int exponent, UInt128 bits, bool inexact);

}  // namespace motrel::extended_parts
