#include "motrel/extended.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace motrel {

Extended operator+(const Extended& a, const Extended& b) {
    return Extended::sum(a.value_, b.value_);
}
Extended operator-(const Extended& a, const Extended& b) {
    return Extended::sum(a.value_, -b.value_);
}
Extended operator*(const Extended& a, const Extended& b) {
    return Extended::checked(a.value_ * b.value_);
}
Extended operator-(const Extended& a) { return Extended(-a.value_); }
bool operator==(const Extended& a, const Extended& b) { return a.value_ == b.value_; }
bool operator<(const Extended& a, const Extended& b) { return a.value_ < b.value_; }

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "quantities are IEEE 64-bit values");
static_assert(storedPi == 0x1.921FB54442D11p+1);  // the bits 400921FB54442D11
static_assert(std::numeric_limits<ExtendedFloat>::digits == 64);

namespace {

using boost::multiprecision::backends::cpp_bin_float;
using boost::multiprecision::backends::digit_base_2;

// Sine, cosine and arc tangent are evaluated with twice the significand and rounded once to
// 64 bits, so their results are the correctly rounded values but for cases far rarer than any
// input the program will meet.
using WideFloat =
    boost::multiprecision::number<cpp_bin_float<128, digit_base_2>, boost::multiprecision::et_off>;

// Holds the exact sum of two extended values whose exponents lie at most 66 apart.
using ExactSum = boost::multiprecision::number<
    cpp_bin_float<192, digit_base_2, void, std::int32_t, -16382 - 256, 16383 + 2>,
    boost::multiprecision::et_off>;

constexpr int smallestNormalExponent = -16382;  // x87: 2^-16382 is the smallest normal value
constexpr int subnormalUnitExponent = -16445;   // x87: 2^-16445 is the smallest subnormal

// Beyond 2^63 the x87 reduction gives up; the program has always answered 0 there.
const ExtendedFloat& trigLimit() {
    static const ExtendedFloat limit = boost::multiprecision::ldexp(ExtendedFloat(1), 63);
    return limit;
}

const ExtendedFloat& smallestNormal() {
    static const ExtendedFloat value =
        boost::multiprecision::ldexp(ExtendedFloat(1), smallestNormalExponent);
    return value;
}

// Rounds |t| < 2^64 to an integer, ties to even.
ExtendedFloat roundToIntegerTiesEven(const ExtendedFloat& t) {
    const ExtendedFloat whole = boost::multiprecision::trunc(t);
    const ExtendedFloat fraction = boost::multiprecision::abs(t - whole);  // exact
    const bool odd = (boost::multiprecision::fmod(whole, ExtendedFloat(2)) != 0);
    if (fraction > 0.5 || (fraction == 0.5 && odd)) return whole + (t < 0 ? -1 : 1);
    return whole;
}

// pi to 66 bits, the constant inside the x87 unit.
const WideFloat& x87Pi() {
    static const WideFloat pi =
        boost::multiprecision::ldexp(boost::multiprecision::trunc(boost::multiprecision::ldexp(
                                         boost::math::constants::pi<WideFloat>(), 64)),
                                     -64);
    return pi;
}

// The arc tangent of 0 <= z <= 1 at 128 bits: atan(c) from a table at the nearest
// c = k/64, plus the series of atan((z - c) / (1 + z c)), whose argument is at most 1/128.
// Boost's own arc tangent gives the same 64-bit results at seven times the cost.
constexpr int arcTangentSteps = 64;

WideFloat arcTangentOfUnit(const WideFloat& z) {
    constexpr int steps = arcTangentSteps;
    static const std::array<WideFloat, steps + 1> table = [] {
        std::array<WideFloat, arcTangentSteps + 1> t;
        for (std::size_t k = 0; k < t.size(); ++k) {
            t[k] = boost::multiprecision::atan(WideFloat(k) / arcTangentSteps);
        }
        return t;
    }();
    const int k = (z * steps + WideFloat(0.5)).convert_to<int>();
    const WideFloat c = WideFloat(k) / steps;
    const WideFloat t = (z - c) / (1 + z * c);
    const WideFloat t2 = t * t;
    // t - t^3/3 + t^5/5 - ..., to t^25: the next term lies below 2^-180.
    WideFloat sum = 0;
    for (int n = 12; n >= 0; --n) sum = WideFloat(1) / (2 * n + 1) - t2 * sum;
    return table[static_cast<std::size_t>(k)] + t * sum;
}

Extended fromWide(const WideFloat& w) { return Extended::checked(ExtendedFloat(w)); }

}  // namespace

bool Extended::isNegative() const { return boost::multiprecision::signbit(value_) != 0; }

Extended Extended::checked(const ExtendedFloat& r) {
    using boost::multiprecision::abs;
    using boost::multiprecision::ldexp;
    if (boost::multiprecision::isnan(r)) throw EInvalidOp();
    if (boost::multiprecision::isinf(r)) throw EOverflow();
    if (r.is_zero() || abs(r) >= smallestNormal()) return Extended(r);
    // Gradual underflow: keep only the bits a subnormal holds, rounding to nearest-even.
    ExtendedFloat rounded =
        ldexp(roundToIntegerTiesEven(ldexp(r, -subnormalUnitExponent)), subnormalUnitExponent);
    if (rounded.is_zero() && r < 0) rounded = -rounded;
    return Extended(rounded);
}

Extended Extended::sum(const ExtendedFloat& a, const ExtendedFloat& b) {
    if (!a.is_zero() && !b.is_zero()) {
        // Boost 1.74 rounds a sum wrongly when the exponents lie 65 apart (the smaller operand
        // is then a quarter to a half unit in the last place of the larger). Around that gap
        // the sum is formed exactly with 192 bits and rounded once.
        const int gap = std::abs(a.backend().exponent() - b.backend().exponent());
        if (gap >= 64 && gap <= 66) return checked(ExtendedFloat(ExactSum(a) + ExactSum(b)));
    }
    return checked(a + b);
}

Extended operator/(const Extended& a, const Extended& b) {
    if (b.value_.is_zero()) {
        if (a.value_.is_zero()) throw EInvalidOp();
        throw EZeroDivide();
    }
    return Extended::checked(a.value_ / b.value_);
}

Extended sqrt(const Extended& x) {
    if (x.value() < 0) throw EInvalidOp();
    if (x.isZero()) return x;  // keeps the sign of -0
    return Extended::checked(boost::multiprecision::sqrt(x.value()));
}

Extended sin(const Extended& x) {
    if (boost::multiprecision::abs(x.value()) >= trigLimit()) return Extended(0);
    if (x.isZero()) return x;
    return fromWide(boost::multiprecision::sin(WideFloat(x.value())));
}

Extended cos(const Extended& x) {
    if (boost::multiprecision::abs(x.value()) >= trigLimit()) return Extended(0);
    return fromWide(boost::multiprecision::cos(WideFloat(x.value())));
}

Extended atan2(const Extended& y, const Extended& x) {
    if (y.isZero()) {
        // On the x axis: 0 or pi, with the sign of y, as the x87 unit answers (also for x = 0).
        if (!x.isNegative()) return y;
        const Extended pi = fromWide(x87Pi());
        return y.isNegative() ? -pi : pi;
    }
    // The x87 unit's arc tangent works in the first octant and builds larger angles from its
    // internal pi of 66 bits: pi/2 - a above the diagonal, pi - a left of the y axis. Doing the
    // same keeps angles near pi, such as a port height of deck plus stroke, bit for bit.
    const WideFloat ordinate = boost::multiprecision::abs(WideFloat(y.value()));
    const WideFloat abscissa = boost::multiprecision::abs(WideFloat(x.value()));
    WideFloat angle = ordinate <= abscissa ? arcTangentOfUnit(ordinate / abscissa)
                                           : x87Pi() / 2 - arcTangentOfUnit(abscissa / ordinate);
    if (x.isNegative()) angle = x87Pi() - angle;
    return fromWide(y.isNegative() ? -angle : angle);
}

Extended arcsin(const Extended& x) { return atan2(x, sqrt(Extended(1) - x * x)); }

Extended arccos(const Extended& x) { return atan2(sqrt(Extended(1) - x * x), x); }

Extended scaleByPowerOfTwo(const Extended& x, int exponent) {
    return Extended::checked(boost::multiprecision::ldexp(x.value(), exponent));
}

double roundToDouble(const Extended& x) {
    if (x.isZero()) return x.isNegative() ? -0.0 : 0.0;
    // |x| = significand * 2^(exponent - 64), with the significand in [2^63, 2^64).
    int exponent = 0;
    const ExtendedFloat fraction = boost::multiprecision::frexp(x.value(), &exponent);
    const auto significand = boost::multiprecision::ldexp(boost::multiprecision::abs(fraction), 64)
                                 .convert_to<std::uint64_t>();
    // A double keeps 53 bits, fewer below its smallest normal value, down to units of 2^-1074.
    const int unitExponent = std::max(exponent - 53, -1074);
    const int dropped = unitExponent - (exponent - 64);
    std::uint64_t kept = 0;
    if (dropped < 64) {
        kept = significand >> dropped;
        const std::uint64_t rest = significand & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    } else if (dropped == 64 && significand > (std::uint64_t{1} << 63)) {
        kept = 1;  // above half the smallest subnormal
    }
    const double magnitude = std::ldexp(static_cast<double>(kept), unitExponent);
    if (std::isinf(magnitude)) throw EOverflow();
    return x.isNegative() ? -magnitude : magnitude;
}

}  // namespace motrel
