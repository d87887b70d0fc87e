// The result format against an independent reference built on std::to_chars
// (result_format_reference.h), over many random doubles.
#include "result_format_reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "motrel/extended.h"
#include "motrel/number_text.h"

namespace motrel {
namespace {

using testing::fullPrecision;
using testing::referenceFixed;
using testing::referenceGeneral;

// Doubles in [low, high) of both signs: log-uniform magnitudes, random bit patterns, and values
// next to the two-decimal ties n + 0.005, where the 18-digit step decides.
std::vector<double> sampleValues(double low, double high, int count) {
    std::mt19937_64 random(20041224);
    std::uniform_real_distribution<double> logMagnitude(std::log10(low), std::log10(high));
    std::uniform_int_distribution<std::uint64_t> bits(std::bit_cast<std::uint64_t>(low),
                                                      std::bit_cast<std::uint64_t>(high) - 1);
    std::uniform_int_distribution<int> digitCount(1, 15);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count));
    while (values.size() < static_cast<std::size_t>(count)) {
        const double sign = random() % 2 ? -1.0 : 1.0;
        double v = 0;
        switch (random() % 3) {
            case 0:
                v = std::pow(10.0, logMagnitude(random));
                break;
            case 1:
                v = std::bit_cast<double>(bits(random));
                break;
            default: {
                const auto limit = static_cast<std::uint64_t>(std::pow(10.0, digitCount(random)));
                const double tie =
                    (static_cast<double>(random() % limit) + 0.5) / 100.0;  // n.nn5 nearby
                const int nudge = static_cast<int>(random() % 5) - 2;
                v = tie;
                for (int i = 0; i < std::abs(nudge); ++i) v = std::nextafter(v, nudge * 1e300);
            }
        }
        if (v >= low && v < high) values.push_back(sign * v);
    }
    return values;
}

void expectSameText(double value, const std::string& expected, int& mismatches) {
    const std::string got = formatResult(value, ',');
    if (got != expected && ++mismatches <= 10) {
        ADD_FAILURE() << "value " << fullPrecision(value) << ": got \"" << got << "\", reference \""
                      << expected << "\"";
    }
}

TEST(ResultFormatReference, FixedNotationMatchesEighteenDigitRounding) {
    int mismatches = 0;
    for (const double v : sampleValues(0.0005, 1e18, 200000)) {
        expectSameText(v, referenceFixed(v, ','), mismatches);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ResultFormatReference, GeneralNotationMatchesFifteenDigits) {
    int mismatches = 0;
    for (const double v : sampleValues(1e18, DBL_MAX, 50000)) {
        if (const auto expected = referenceGeneral(v, ','))
            expectSameText(v, *expected, mismatches);
    }
    EXPECT_EQ(mismatches, 0);
}

// A written text reads back to a value that is written the same way and lies within half a cent
// of the value, or within 15 significant digits in general notation.
TEST(ResultFormatReference, WrittenTextsReadBack) {
    int failures = 0;
    for (const char separator : {',', '.'}) {
        for (const double v : sampleValues(0.0005, 1e25, 50000)) {
            const std::string text = formatResult(v, separator);
            if (text.empty()) continue;
            const double back = roundToDouble(readNumber(text, separator));
            const double slack =
                std::fabs(v) >= 1e18 ? std::fabs(v) * 5e-15 : 0.005 + std::fabs(v) * 0x1p-52;
            // ",00" reads back as 0, which is written as the empty text.
            const std::string rewritten =
                back == 0 ? std::string(1, separator) + "00" : formatResult(back, separator);
            const bool ok = rewritten == text && std::fabs(back - v) <= slack;
            if (!ok && ++failures <= 10) {
                ADD_FAILURE() << "value " << fullPrecision(v) << ", text " << text
                              << ", read back as " << fullPrecision(back) << ", written "
                              << formatResult(back, separator);
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace motrel
