// The test helpers that need decimal digits of extended values: Boost.Multiprecision reads and
// writes them, here alone, so that no other test file parses Boost.
#include "calc_test_support.h"

#include <algorithm>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>

namespace motrel {

namespace {

// 64 significant bits, and exponents reaching to the smallest subnormal.
using DecimalFloat = boost::multiprecision::number<
    boost::multiprecision::backends::cpp_bin_float<
        64, boost::multiprecision::backends::digit_base_2, void, std::int16_t, -16382 - 64, 16383>,
    boost::multiprecision::et_off>;

DecimalFloat toDecimalFloat(const Extended& x) {
    DecimalFloat magnitude = 0;
    if (x.biasedExponent() == Extended::specialExponent) {
        magnitude = x.significand() == std::uint64_t{1} << 63
                        ? std::numeric_limits<DecimalFloat>::infinity()
                        : std::numeric_limits<DecimalFloat>::quiet_NaN();
    } else {
        // Exact: biased exponent 0 has the scale of 1 without the integer bit.
        const int scale = std::max<int>(x.biasedExponent(), 1) - Extended::exponentBias - 63;
        magnitude = boost::multiprecision::ldexp(DecimalFloat(x.significand()), scale);
    }
    return x.isNegative() ? -magnitude : magnitude;
}

Extended toExtended(const DecimalFloat& v) {
    if (boost::multiprecision::isnan(v)) return Extended(std::numeric_limits<double>::quiet_NaN());
    const bool negative = boost::multiprecision::signbit(v) != 0;
    Extended magnitude;
    if (boost::multiprecision::isinf(v)) {
        magnitude = Extended(std::numeric_limits<double>::infinity());
    } else if (!v.is_zero()) {
        int exponent = 0;  // |v| = fraction * 2^exponent, fraction in [1/2, 1)
        const DecimalFloat fraction =
            boost::multiprecision::frexp(boost::multiprecision::abs(v), &exponent);
        const auto significand =
            boost::multiprecision::ldexp(fraction, 64).convert_to<std::uint64_t>();
        // Rounded onto the subnormal grid by the scaling when the value lies below it.
        magnitude = scaleByPowerOfTwo(Extended(significand), exponent - 64);
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

void PrintTo(const Extended& value, std::ostream* out) { *out << testing::fullPrecision(value); }

namespace testing {

std::string fullPrecision(const Extended& value) {
    std::ostringstream out;
    out << std::setprecision(21) << toDecimalFloat(value);
    return out.str();
}

void PrintTo(const Bits& bits, std::ostream* out) {
    std::ostringstream text;
    text << std::hex << std::setfill('0') << std::setw(4) << bits.signAndExponent << ':'
         << std::setw(16) << bits.significand;
    *out << text.str();
}

Extended extendedFrom(const char* decimal) { return toExtended(DecimalFloat(decimal)); }

::testing::AssertionResult startsWithDigits(double value, const char* digits) {
    const std::string_view text(digits);
    const bool negative = text.front() == '-';
    const auto point = text.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
    const DecimalFloat low = boost::multiprecision::abs(DecimalFloat(digits));
    const DecimalFloat step = boost::multiprecision::pow(DecimalFloat(10), -decimals);
    const DecimalFloat magnitude = std::fabs(value);
    const bool signOk = std::signbit(value) == negative;
    // A little slack below for the decimal digits' own rounding in `low`.
    if (signOk && magnitude >= low * (1 - DecimalFloat("1e-17")) && magnitude < low + step) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << fullPrecision(value) << " does not start with " << digits;
}

}  // namespace testing
}  // namespace motrel
