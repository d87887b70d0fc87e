// Taking finite values apart and rounding exact results onto the extended format.
#include "extended_parts.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace motrel::extended_parts {

Parts partsOf(const Extended& x) {
    if (x.biasedExponent() != 0) {
        return {x.isNegative(), x.biasedExponent() - bias, x.significand()};
    }
    const int shift = std::countl_zero(x.significand());
    return {x.isNegative(), smallestNormalExponent - shift, x.significand() << shift};
}

Extended rounded(bool negative, int exponent, UInt128 bits, bool inexact) {
    // The unit in the last place of the result: 2^-63 of the leading bit, 2^-16445 at least.
    int unit = std::max(exponent - 63, subnormalUnitExponent);
    const int dropped = unit - (exponent - 127);     // 64, or more for a subnormal result
    if (dropped > 128) return signedZero(negative);  // below half the smallest subnormal
    std::uint64_t kept = 0;
    bool roundBit = false;  // the first bit below the kept ones
    bool below = inexact;   // any bit below that
    if (dropped == 128) {
        roundBit = true;
        below = below || (bits.high << 1) != 0 || bits.low != 0;
    } else if (dropped == 64) {
        kept = bits.high;
        roundBit = (bits.low >> 63) != 0;
        below = below || (bits.low << 1) != 0;
    } else {
        const int shift = dropped - 64;  // 1..63
        kept = bits.high >> shift;
        roundBit = ((bits.high >> (shift - 1)) & 1U) != 0;
        below =
            below || (bits.high & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0 || bits.low != 0;
    }
    if (roundBit && (below || (kept & 1U) != 0)) {
        ++kept;
        if (kept == 0) {  // carried out of the top: 2^64 units make 2^63 of the next
            kept = integerBit;
            ++unit;
        }
    }
    if (kept == 0) return signedZero(negative);
    if ((kept & integerBit) == 0) return Extended::fromParts(negative, 0, kept);  // subnormal
    if (unit + 63 > largestExponent) throw EOverflow();
    return Extended::fromParts(negative, static_cast<std::uint16_t>(unit + 63 + bias), kept);
}

}  // namespace motrel::extended_parts
