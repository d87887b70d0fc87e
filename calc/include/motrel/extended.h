// Checked extended-precision arithmetic, the same on every platform.
//
// `Extended` is the x87 extended format computed in software: a 64-bit significand, the x87
// exponent range (largest value about 1.19e4932, subnormals down to 2^-16445) and rounding to
// nearest, ties to even, after every operation. It does not use `long double`, which is the
// x87 format only on x86 (64 bits on MSVC and ARM, 128 bits on aarch64 Linux).
//
// The arithmetic is Boost.Multiprecision's cpp_bin_float (header-only, Boost licence; the
// README's developer section says why): +, -, *, / and sqrt are correctly rounded, as the x87
// unit's are. Sine and cosine are computed at 128 bits and rounded once; so is the arc
// tangent, which builds angles beyond pi/4 from the x87 unit's internal 66-bit pi.
//
// Every operation checks its own result and raises the fault at the failing operation:
//   - a nonzero value divided by zero            -> EZeroDivide
//   - 0 / 0, sqrt of a negative number, any NaN   -> EInvalidOp
//   - a result beyond the extended range          -> EOverflow
// Underflow and inexact results pass silently.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>

#include "motrel/errors.h"

namespace motrel {

// The significand and the exponent range of the x87 extended format. The smallest exponent
// reaches 64 below the smallest normal one so that a result in the subnormal range keeps
// enough bits to be rounded to the subnormal grid (see Extended::checked).
using ExtendedFloat = boost::multiprecision::number<
    boost::multiprecision::backends::cpp_bin_float<
        64, boost::multiprecision::backends::digit_base_2, void, std::int16_t, -16382 - 64, 16383>,
    boost::multiprecision::et_off>;

class Extended {
public:
    Extended() = default;
    Extended(double v) : value_(v) {}                  // NOLINT: implicit by design, exact
    Extended(int v) : value_(v) {}                     // NOLINT: exact
    explicit Extended(std::uint64_t v) : value_(v) {}  // exact: 64 bits fit the significand
    explicit Extended(const ExtendedFloat& v) : value_(v) {}

    const ExtendedFloat& value() const { return value_; }

    // Defined in extended.cpp, so that the arithmetic is compiled once, not in every file.
    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a);

    friend bool operator==(const Extended& a, const Extended& b);
    friend bool operator<(const Extended& a, const Extended& b);
    friend bool operator>(const Extended& a, const Extended& b) { return b < a; }

    bool isZero() const { return value_.is_zero(); }
    bool isNegative() const;  // the sign bit: true for -0 too

    // Raises the fault a non-finite result stands for; a result below the smallest normal
    // magnitude is rounded to the subnormal grid, as the x87 unit does.
    static Extended checked(const ExtendedFloat& r);

private:
    static Extended sum(const ExtendedFloat& a, const ExtendedFloat& b);

    ExtendedFloat value_ = 0;
};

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

// x * 2^exponent, exactly unless the result leaves the range (checked like any operation).
Extended scaleByPowerOfTwo(const Extended& x, int exponent);

// Rounds to the nearest 64-bit value, ties to even, as storing a quantity does. EOverflow when
// the rounded magnitude is beyond the largest double; values too small become subnormal or 0.
double roundToDouble(const Extended& x);

// The program's pi: the 64-bit value 3.14159265358979 (bits 400921FB54442D11), seven units in
// the last place below the double nearest to pi. Every formula that needs pi uses this one.
inline constexpr double storedPi = 3.14159265358979;

}  // namespace motrel
