// Reading field texts as numbers, with either decimal separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc_test_support.h"
#include "motrel/errors.h"
#include "motrel/extended.h"
#include "motrel/number_text.h"

namespace motrel {
namespace {

using testing::fullPrecision;

struct ReadingCase {
    const char* name;
    std::string_view text;  // written with a comma as the separator and "." as the other mark
    const char* value;      // the number, in decimal; nullptr: no number
    bool exact = true;      // the value is exactly representable and must come out so
    bool overflowsOnStore = false;  // fits the extended range but not a double
};

// The same text for the other separator: comma and full stop trade places.
std::string withSeparator(std::string_view commaText, char separator) {
    std::string text(commaText);
    if (separator == '.') {
        std::transform(text.begin(), text.end(), text.begin(), [](char c) {
            return c == ',' ? '.' : c == '.' ? ',' : c;
        });
    }
    return text;
}

const ReadingCase readingCases[] = {
    {"integer", "12", "12.0"},
    {"blankBeforeAndAfter", " 12 ", "12.0"},
    {"manyBlanksAround", "   12      ", "12.0"},
    {"plusSign", "+3", "3.0"},
    {"minusZero", "-0", "0.0"},
    {"fraction", "1,5", "1.5"},
    {"noIntegerPart", ",5", "0.5"},
    {"signedNoIntegerPart", "-,5", "-0.5"},
    {"noFractionDigits", "5,", "5.0"},
    {"separatorAlone", ",", "0.0"},
    {"separatorWithExponent", ",E5", "0.0"},
    {"inexactFraction", "0,1", "0.1", false},
    {"exponent", "1,5E3", "1500.0"},
    {"exponentWithPlus", "1,5e+3", "1500.0"},
    {"negativeExponent", "2e-3", "0.002", false},
    {"exponentWithoutDigits", "5E", "5.0"},
    {"exponentSignWithoutDigits", "5E-", "5.0"},
    {"exponentPlusWithoutDigits", "5E+", "5.0"},
    {"manyDigits", "123456789012345678901234567890", "1.23456789012345678901234567890e29", false},
    // Up to 10^27 the power of ten is exact and the scaling one correctly rounded operation.
    {"scaledUpBy10To27", "9876543210987654321E27", "9.876543210987654321e45"},
    {"scaledUpBy10To27WithFraction", "1,234567890123456789E45", "1.234567890123456789e45"},
    {"scaledDownBy10To27", "0,000000009876543210987654321", "9.876543210987654321e-9"},
    {"scaledDownBy10To27ByExponent", "3,333333333333333333E-9", "3.333333333333333333e-9"},
    // Exponent digits are taken while the exponent so far is below 500.
    {"exponent499", "1E499", "1e499", false, true},
    {"exponent500TakenWhole", "1E500", "1e500", false, true},
    {"exponent500WithLeadingZero", "1E0500", "1e500", false, true},
    {"exponentMinus500", "1E-500", "1e-500", false},
    // 10^-4999 is below the smallest extended subnormal: it underflows to 0 without error.
    {"exponentMinus4999Underflows", "1E-4999", "0.0"},
    // 1E4932 lies just below the extended maximum (about 1.19E4932).
    {"extendedNearMaximum", "1E4932", "1e4932", false, true},
    {"thousandsSeparator", "1.000", nullptr},
    {"blankInside", "1 2", nullptr},
    {"blankAfterSign", "- 3", nullptr},
    {"signAlone", "-", nullptr},
    {"plusAlone", "+", nullptr},
    {"secondSeparator", "1,2,3", nullptr},
    {"tabBefore", "\t12", nullptr},
    {"tabAfter", "12\t", nullptr},
    {"blanksOnly", "   ", nullptr},
    {"empty", "", nullptr},
    {"letters", "abc", nullptr},
    {"trailingLetter", "12a", nullptr},
    {"exponentAlone", "E5", nullptr},
    {"secondExponent", "1E5E5", nullptr},
    {"exponentDigitLeftOver", "1E5000", nullptr},
    {"negativeExponentDigitLeftOver", "1E-5000", nullptr},
    {"beyondExtendedByExponent", "1E4933", nullptr},
    {"beyondExtendedByMantissa", "2E4932", nullptr},
    {"beyondExtendedWithLastExponentDigit", "1E4999", nullptr},
    // A zero digit run times ten to the power of the exponent less the fraction digits: from
    // 10^4933 on that power is beyond the range, and 0 times infinity is invalid.
    {"zeroTimesTheLastPowerInRange", "0E4932", "0.0"},
    {"zeroTimesAPowerBeyondRange", "0E4933", nullptr},
    {"separatorTimesAPowerBeyondRange", "-,E4933", nullptr},
    {"zeroFractionDigitBringsThePowerBack", "0,0E4933", "0.0"},
    {"zeroTimesAPowerBelowRange", "0E-4999", "0.0"},
    // Bytes of the single-byte code page above 127, and UTF-8 sequences, are no digits or blanks.
    {"noBreakSpaceBefore",
     "\xA0"
     "12",
     nullptr},
    {"superscriptTwo", "1\xB2", nullptr},
    {"fullWidthDigitUtf8", "\xEF\xBC\x91", nullptr},
};

class NumberReadingTest : public ::testing::TestWithParam<std::tuple<ReadingCase, char>> {};

TEST_P(NumberReadingTest, ReadsOrRejects) {
    const auto& [row, separator] = GetParam();
    const std::string text = withSeparator(row.text, separator);
    SCOPED_TRACE("text '" + text + "', separator '" + std::string(1, separator) + "'");

    if (!row.value) {
        try {
            const Extended got = readNumber(text, separator);
            ADD_FAILURE() << "read as " << fullPrecision(got) << ", expected no number";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
        }
        return;
    }

    const Extended got = readNumber(text, separator);
    const Extended expected = testing::extendedFrom(row.value);
    if (row.exact) {
        EXPECT_EQ(got, expected) << "expected " << fullPrecision(expected) << ", got "
                                 << fullPrecision(got);
    } else {
        // Within about one unit of the last place of a double.
        EXPECT_FALSE(testing::magnitude(got - expected) >
                     testing::magnitude(scaleByPowerOfTwo(expected, -52)))
            << "expected " << fullPrecision(expected) << ", got " << fullPrecision(got);
    }
    if (row.overflowsOnStore) {
        EXPECT_THROW(roundToDouble(got), EOverflow);
    } else {
        EXPECT_NO_THROW(roundToDouble(got));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, NumberReadingTest,
                         ::testing::Combine(::testing::ValuesIn(readingCases),
                                            ::testing::Values(',', '.')),
                         testing::RowAndSeparatorName());

// Reading numbers of 20 or more digits exactly: from the 20th digit on, leading zeros of the
// fraction included, the digits go on in extended precision, and each must still be added.
// The texts lie where the last digit decides the stored double: next to a tie of doubles
// below 2^64 (where the extended value is exact), or half a unit above 2^64.
struct LongDigitRunCase {
    const char* name;
    std::string_view text;  // comma as the separator
    double stored;          // the double the text stores, exactly
};

const LongDigitRunCase longDigitRunCases[] = {
    {"fractionWithLeadingZeros", "0,00000000000000000001E25", 100000.0},
    {"negativeFractionWithLeadingZeros", "-0,000000000000000000025E20", -2.5},
    {"justAboveATieRoundsUp", "18446744073709550593", 0x1p64},
    {"onATieRoundsToEven", "18446744073709550592", 0x1p64},
    {"justBelowATieRoundsDown", "18446744073709550591", 0x1.fffffffffffffp63},
    {"digitsAcrossTheSeparator", "1844674407370955,0593E4", 0x1p64},
    {"aboveTwoTo64PastHalfAUnit", "18446744073709553669", 0x1.0000000000001p64},
    {"trailingZeros", "100000000000000000000", 1e20},
};

class LongDigitRunTest : public ::testing::TestWithParam<std::tuple<LongDigitRunCase, char>> {};

TEST_P(LongDigitRunTest, StoresTheNearestDouble) {
    const auto& [row, separator] = GetParam();
    const std::string text = withSeparator(row.text, separator);
    const double stored = roundToDouble(readNumber(text, separator));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(stored), std::bit_cast<std::uint64_t>(row.stored))
        << text << ": expected " << fullPrecision(row.stored) << ", got " << fullPrecision(stored);
}

INSTANTIATE_TEST_SUITE_P(Rows, LongDigitRunTest,
                         ::testing::Combine(::testing::ValuesIn(longDigitRunCases),
                                            ::testing::Values(',', '.')),
                         testing::RowAndSeparatorName());

// A power of ten of 10^8192 or more, from the fraction digits less the exponent, makes the
// value 0: the text is a number, however long. Below that the value underflows to 0 on its own.
struct LongFractionCase {
    const char* name;
    std::string_view sign;
    std::size_t zeros;           // fraction digits before the last
    std::string_view lastDigit;  // "1", or empty: zeros only
    std::string_view exponent;
};

const LongFractionCase longFractionCases[] = {
    {"factorBelow10To8192", "", 8190, "1", ""},
    {"factor10To8192", "", 8191, "1", ""},
    {"negativeFactor10To8192", "-", 8191, "1", ""},
    {"factor10To8192WithNegativeExponent", "", 7791, "1", "E-400"},
    {"factorBelow10To8192WithNegativeExponent", "", 7790, "1", "E-400"},
    {"factor10To8192WithPositiveExponent", "", 8591, "1", "E400"},
    {"factorBelow10To8192WithPositiveExponent", "", 8590, "1", "E400"},
    {"zeroDigitsFactor10To8192", "", 8192, "", ""},
    {"zeroDigitsFactorBelow10To8192", "", 8191, "", ""},
};

class LongFractionTest : public ::testing::TestWithParam<LongFractionCase> {};

TEST_P(LongFractionTest, ReadsAsZero) {
    const LongFractionCase& row = GetParam();
    const std::string text = std::string(row.sign) + "0," + std::string(row.zeros, '0') +
                             std::string(row.lastDigit) + std::string(row.exponent);
    Extended read;
    ASSERT_NO_THROW(read = readNumber(text, ',')) << "no number";
    EXPECT_TRUE(read.isZero()) << fullPrecision(read);
    EXPECT_EQ(read.isNegative(), !row.sign.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, LongFractionTest, ::testing::ValuesIn(longFractionCases),
                         testing::RowName());

// A pasted text may hold a NUL; the message must still quote all of it, not stop there.
TEST(NumberReading, QuotesATextWithANulWhole) {
    const std::string text("1\0 2", 4);
    try {
        readNumber(text, ',');
        FAIL() << "read as a number";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
    }
}

}  // namespace
}  // namespace motrel
