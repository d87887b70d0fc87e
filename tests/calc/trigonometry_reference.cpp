/*
 * Gives the tests reference values by working in 256-bit binary floats. An Extended converts
 * exactly, Boost evaluates sine or cosine there, and the result is rounded once into the Extended
 * format through a 64-bit Boost float. The step functions instead scale sin and cos of j pi/128 to
 * whole units of 2^-128.
 */
#include "trigonometry_reference.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>

namespace motrel::trigonometry_reference {

namespace {

namespace mp = boost::multiprecision;

using Float256 =
    mp::number<mp::backends::cpp_bin_float<256, mp::backends::digit_base_2>, mp::et_off>;
using Float64 = mp::number<mp::backends::cpp_bin_float<64, mp::backends::digit_base_2>, mp::et_off>;

// Exact, since a 64-bit significand fits in 256 bits and ldexp only moves the exponent.
Float256 exactly(const Extended& x) {
    if (x.isZero()) return 0;
    // Normal values only: biased exponent e means significand * 2^(e - 16383 - 63).
    const Float256 magnitude =
        mp::ldexp(Float256(x.significand()), x.biasedExponent() - Extended::exponentBias - 63);
    return x.isNegative() ? -magnitude : magnitude;
}

// Rounded once, to nearest with ties to even, by Boost's own conversion to 64 bits.
Extended rounded(const Float256& v) {
    const Float64 narrow(v);
    if (narrow == 0) return Extended(0);
    int exponent = 0;  // |narrow| = fraction * 2^exponent, fraction in [1/2, 1)
    const Float64 fraction = mp::frexp(mp::abs(narrow), &exponent);
    // frexp leaves fraction in [1/2, 1), so times 2^64 it is an integer in [2^63, 2^64) that a
    // uint64 holds exactly; scaling by exponent - 64 undoes the shift.
    const auto significand = mp::ldexp(fraction, 64).convert_to<std::uint64_t>();
    const Extended magnitude = scaleByPowerOfTwo(Extended(significand), exponent - 64);
    return narrow < 0 ? -magnitude : magnitude;
}

Fraction fraction(const Float256& v) {
    // Rounds v times 2^128 to an integer, takes its top 64 bits as high and the rest as low. The
    // halves fit only for v in [0, 1), as sin and cos of j pi/128 are for j from 1 to 32.
    const Float256 units = mp::round(mp::ldexp(v, 128));
    const Float256 high = mp::trunc(mp::ldexp(units, -64));
    return {high.convert_to<std::uint64_t>(),
            (units - mp::ldexp(high, 64)).convert_to<std::uint64_t>()};
}

Float256 step(int j) { return Float256(j) * boost::math::constants::pi<Float256>() / 128; }

}  // namespace

Extended sine(const Extended& x) { return rounded(mp::sin(exactly(x))); }

Extended cosine(const Extended& x) { return rounded(mp::cos(exactly(x))); }

Extended nearestToQuarterPiTimes(int k) {
    return rounded(Float256(k) * boost::math::constants::pi<Float256>() / 4);
}

Fraction sineOfStep(int j) { return fraction(mp::sin(step(j))); }

Fraction cosineOfStep(int j) { return fraction(mp::cos(step(j))); }

}  // namespace motrel::trigonometry_reference
