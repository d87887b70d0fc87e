// Sine, cosine and arc tangent of extended values. Sine and cosine of the angles the program
// meets come from the fixed-point evaluation (fixed_point_trigonometry.cpp); the rest, and the
// arc tangent, are evaluated at 128 bits with Boost.Multiprecision's cpp_bin_float
// (header-only, Boost licence; the README's developer section says why) and rounded once. The
// only file of the library that includes Boost.
#include <array>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>

#include "extended_parts.h"
#include "motrel/extended.h"
#include "trigonometry_evaluations.h"

namespace motrel {

namespace {

using boost::multiprecision::backends::cpp_bin_float;
using boost::multiprecision::backends::digit_base_2;

// Twice the significand: the results are the correctly rounded values but for cases far rarer
// than any input the program will meet.
using WideFloat =
    boost::multiprecision::number<cpp_bin_float<128, digit_base_2>, boost::multiprecision::et_off>;

static_assert(std::numeric_limits<WideFloat>::digits == 128);

// Beyond 2^63 the x87 reduction gives up; the program has always answered 0 there.
constexpr int trigLimitExponent = 63;

bool isNaN(const Extended& x) {
    return x.biasedExponent() == Extended::specialExponent && x.significand() != std::uint64_t{1}
                                                                                     << 63;
}

// |x| >= 2^63, infinity included.
bool beyondTrigLimit(const Extended& x) {
    return x.biasedExponent() >= extended_parts::bias + trigLimitExponent;
}

// Exactly; x is not NaN.
WideFloat wide(const Extended& x) {
    if (x.isZero()) return WideFloat(0);
    if (x.biasedExponent() == Extended::specialExponent) {
        const WideFloat infinity = std::numeric_limits<WideFloat>::infinity();
        return x.isNegative() ? -infinity : infinity;
    }
    const extended_parts::Parts parts = extended_parts::partsOf(x);
    const WideFloat magnitude =
        boost::multiprecision::ldexp(WideFloat(parts.significand), parts.exponent - 63);
    return parts.negative ? -magnitude : magnitude;
}

// Rounds once from the 128 bits to the extended format.
Extended fromWide(const WideFloat& w) {
    if (boost::multiprecision::isnan(w)) throw EInvalidOp();
    if (boost::multiprecision::isinf(w)) throw EOverflow();
    const bool negative = boost::multiprecision::signbit(w) != 0;
    if (w.is_zero()) return negative ? -Extended(0) : Extended(0);
    int exponent = 0;  // |w| = fraction * 2^exponent, fraction in [1/2, 1)
    const WideFloat fraction =
        boost::multiprecision::frexp(boost::multiprecision::abs(w), &exponent);
    // The 128 significand bits as two integers; each step is exact.
    const WideFloat upper = boost::multiprecision::ldexp(fraction, 64);
    const auto high = upper.convert_to<std::uint64_t>();  // truncates
    const auto low =
        boost::multiprecision::ldexp(upper - WideFloat(high), 64).convert_to<std::uint64_t>();
    return extended_parts::rounded(negative, exponent - 1, {high, low}, false);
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

}  // namespace

Extended trigonometry::wideSine(const Extended& x) {
    return fromWide(boost::multiprecision::sin(wide(x)));
}

Extended trigonometry::wideCosine(const Extended& x) {
    return fromWide(boost::multiprecision::cos(wide(x)));
}

Extended sin(const Extended& x) {
    if (isNaN(x)) throw EInvalidOp();
    if (beyondTrigLimit(x)) return Extended(0);
    if (x.isZero()) return x;
    if (trigonometry::inFixedPointRange(x)) return trigonometry::fixedPointSine(x);
    return trigonometry::wideSine(x);
}

Extended cos(const Extended& x) {
    if (isNaN(x)) throw EInvalidOp();
    if (beyondTrigLimit(x)) return Extended(0);
    if (trigonometry::inFixedPointRange(x)) return trigonometry::fixedPointCosine(x);
    return trigonometry::wideCosine(x);
}

Extended atan2(const Extended& y, const Extended& x) {
    if (isNaN(y) || isNaN(x)) throw EInvalidOp();
    if (y.isZero()) {
        // On the x axis: 0 or pi, with the sign of y, as the x87 unit answers (also for x = 0).
        if (!x.isNegative()) return y;
        const Extended pi = fromWide(x87Pi());
        return y.isNegative() ? -pi : pi;
    }
    // The x87 unit's arc tangent works in the first octant and builds larger angles from its
    // internal pi of 66 bits: pi/2 - a above the diagonal, pi - a left of the y axis. Doing the
    // same keeps angles near pi, such as a port height of deck plus stroke, bit for bit.
    const WideFloat ordinate = boost::multiprecision::abs(wide(y));
    const WideFloat abscissa = boost::multiprecision::abs(wide(x));
    WideFloat angle = ordinate <= abscissa ? arcTangentOfUnit(ordinate / abscissa)
                                           : x87Pi() / 2 - arcTangentOfUnit(abscissa / ordinate);
    if (x.isNegative()) angle = x87Pi() - angle;
    return fromWide(y.isNegative() ? -angle : angle);
}

Extended arcsin(const Extended& x) { return atan2(x, sqrt(Extended(1) - x * x)); }

Extended arccos(const Extended& x) { return atan2(sqrt(Extended(1) - x * x), x); }

}  // namespace motrel
