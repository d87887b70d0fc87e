// Unsigned 128-bit integers for the extended arithmetic, written out: 32-bit targets and MSVC
// have no __int128.
#pragma once

#include <bit>
#include <cstdint>

namespace motrel {

struct UInt128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

inline UInt128 multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t half = 0xFFFFFFFF;
    const std::uint64_t lowLow = (a & half) * (b & half);
    const std::uint64_t lowHigh = (a & half) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & half);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & half) + (highLow & half);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & half)};
}

// (dividend.high * 2^64 + dividend.low) / divisor, and the remainder, for dividend.high below
// the divisor and bit 63 of the divisor set: long division in two digits of 32 bits, each
// estimated from the divisor's upper half and corrected (Knuth's algorithm D).
inline std::uint64_t divide(UInt128 dividend, std::uint64_t divisor, std::uint64_t& remainder) {
    constexpr std::uint64_t digit = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & (digit - 1);
    // The quotient digit of (partial * 2^32 + next) / divisor, for partial below the divisor.
    const auto quotientDigit = [&](std::uint64_t partial, std::uint64_t next) {
        std::uint64_t q = partial / divisorHigh;
        std::uint64_t rest = partial - q * divisorHigh;
        while (q >= digit || q * divisorLow > ((rest << 32) | next)) {
            --q;
            rest += divisorHigh;
            if (rest >= digit) break;
        }
        return q;
    };
    const std::uint64_t upper = dividend.low >> 32;
    const std::uint64_t lower = dividend.low & (digit - 1);
    const std::uint64_t q1 = quotientDigit(dividend.high, upper);
    // Each partial remainder lies below the divisor, so arithmetic modulo 2^64 gives it exactly.
    const std::uint64_t partial = ((dividend.high << 32) | upper) - q1 * divisor;
    const std::uint64_t q0 = quotientDigit(partial, lower);
    remainder = ((partial << 32) | lower) - q0 * divisor;
    return (q1 << 32) | q0;
}

inline UInt128 add(UInt128 a, UInt128 b) {
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1U : 0U), low};
}

inline UInt128 subtract(UInt128 a, UInt128 b) {  // a >= b
    return {a.high - b.high - (a.low < b.low ? 1U : 0U), a.low - b.low};
}

inline bool less(UInt128 a, UInt128 b) {
    return a.high < b.high || (a.high == b.high && a.low < b.low);
}

inline bool isZero(UInt128 a) { return (a.high | a.low) == 0; }

inline int countLeadingZeros(UInt128 a) {
    return a.high != 0 ? std::countl_zero(a.high) : 64 + std::countl_zero(a.low);
}

inline UInt128 shiftLeft(UInt128 a, int n) {  // 0 <= n < 128
    if (n == 0) return a;
    if (n >= 64) return {a.low << (n - 64), 0};
    return {(a.high << n) | (a.low >> (64 - n)), a.low << n};
}

// Shifts right and sets the lowest bit if any bit shifted out was set. An odd lowest bit then
// stands for "strictly between its even neighbours", which rounds as the exact value does as
// long as the rounding position lies two or more bits higher.
inline UInt128 shiftRightJamming(UInt128 a, int n) {
    if (n == 0) return a;
    if (n >= 128) return {0, isZero(a) ? 0U : 1U};
    UInt128 kept;
    std::uint64_t lost = 0;
    if (n >= 64) {
        kept = {0, a.high >> (n - 64)};
        lost = a.low | (n > 64 ? a.high << (128 - n) : 0);
    } else {
        kept = {a.high >> n, (a.low >> n) | (a.high << (64 - n))};
        lost = a.low << (64 - n);
    }
    if (lost != 0) kept.low |= 1;
    return kept;
}

}  // namespace motrel
