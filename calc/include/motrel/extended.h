// Checked extended-precision arithmetic, the same on every platform.
//
// `Extended` is the x87 extended format computed in software: a 64-bit significand, the x87
// exponent range (largest value about 1.19e4932, subnormals down to 2^-16445) and rounding to
// nearest, ties to even, after every operation. It does not use `long double`, which is the
// x87 format only on x86 (64 bits on MSVC and ARM, 128 bits on aarch64 Linux).
//
// A value holds the x87 unit's own ten bytes of meaning: the sign, the 15-bit biased exponent
// and the 64-bit significand with its explicit integer bit. +, -, *, / and sqrt work on these
// with integers and round the exact result once onto the 64-bit grid, or below 2^-16382 onto
// the subnormal grid, as the x87 unit does. Sine and cosine are computed with at least 122
// right bits up to 2^10 radians, at 128 bits beyond, and rounded once. The arc tangent is
// computed at 128 bits and rounded once; it builds angles beyond pi/4 from the x87 unit's
// internal 66-bit pi.
//
// Every operation checks its own result and raises the fault at the failing operation:
//   - a nonzero value divided by zero            -> EZeroDivide
//   - 0 / 0, sqrt of a negative number, any NaN   -> EInvalidOp
//   - a result beyond the extended range          -> EOverflow
// Underflow and inexact results pass silently.
#pragma once

#include <cstdint>

#include "motrel/errors.h"

namespace motrel {

class Extended {
public:
    // The fields mean what they mean in the x87 unit:
    //   biased exponent 0          zero (significand 0) or subnormal: significand * 2^-16445;
    //   biased exponent 1..32766   normal: significand * 2^(biased exponent - 16383 - 63),
    //                              with the integer bit (bit 63) of the significand set;
    //   biased exponent 32767      infinity (significand 2^63) or NaN (bit 63 and another set).
    static constexpr int exponentBias = 16383;
    static constexpr std::uint16_t specialExponent = 0x7FFF;  // infinity and NaN

    Extended() = default;                // +0
    Extended(double v);                  // NOLINT: implicit by design; exact, NaN and infinity too
    Extended(int v);                     // NOLINT: exact
    explicit Extended(std::uint64_t v);  // exact: 64 bits fit the significand

    // The value with these fields. Fields the x87 unit never forms as a result (the integer bit
    // clear with a nonzero biased exponent, or set with a zero one) give NaN.
    static Extended fromParts(bool negative, std::uint16_t biasedExponent,
                              std::uint64_t significand);

    bool isNegative() const { return (signAndExponent_ & signBit) != 0; }  // true for -0 too
    std::uint16_t biasedExponent() const {
        return static_cast<std::uint16_t>(signAndExponent_ & ~signBit);
    }
    std::uint64_t significand() const { return significand_; }

    bool isZero() const { return biasedExponent() == 0 && significand_ == 0; }

private:
    static constexpr std::uint16_t signBit = 0x8000;

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

Extended operator+(const Extended& a, const Extended& b);
Extended operator-(const Extended& a, const Extended& b);
Extended operator*(const Extended& a, const Extended& b);
Extended operator/(const Extended& a, const Extended& b);
Extended operator-(const Extended& a);

// Comparisons of values: -0 equals +0, NaN equals and orders with nothing.
bool operator==(const Extended& a, const Extended& b);
bool operator<(const Extended& a, const Extended& b);
inline bool operator>(const Extended& a, const Extended& b) { return b < a; }

// Square root; EInvalidOp for a negative argument (-0 gives -0).
Extended sqrt(const Extended& x);

// Sine and cosine in radians. From a magnitude of 2^63 on both give 0.
Extended sin(const Extended& x);
Extended cos(const Extended& x);

// Two-argument arc tangent of y and x, in (-pi, pi].
Extended atan2(const Extended& y, const Extended& x);

// arcsin(x) = atan2(x, sqrt(1 - x*x)); arccos(x) = atan2(sqrt(1 - x*x), x).
// For |x| > 1 the square root of a negative number raises EInvalidOp. Values outside [-1, 1]
// by rounding alone fail too: nothing is clamped.
Extended arcsin(const Extended& x);
Extended arccos(const Extended& x);

// x * 2^exponent, exactly unless the result leaves the normal range (rounded then, and checked,
// like any operation).
Extended scaleByPowerOfTwo(const Extended& x, int exponent);

// Rounds to the nearest 64-bit value, ties to even, as storing a quantity does. EOverflow when
// the rounded magnitude is beyond the largest double; values too small become subnormal or 0.
double roundToDouble(const Extended& x);

// The program's pi: the 64-bit value 3.14159265358979 (bits 400921FB54442D11), seven units in
// the last place below the double nearest to pi. Every formula that needs pi uses this one.
inline constexpr double storedPi = 3.14159265358979;

}  // namespace motrel
