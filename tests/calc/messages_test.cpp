// The separator taken from the platform, the text of the error box, and the errors' class names.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc_test_support.h"
#include "motrel/errors.h"
#include "motrel/number_text.h"

namespace motrel {
namespace {

// One row per platform report: reported is passed to decimalSeparatorFrom as it stands, and
// expected is the single character that must come back.
struct SeparatorCase {
    const char* name;
    std::string_view reported;  // what the platform reports as the decimal separator
    char expected;
};

// A report is taken only when it is exactly one byte; empty text, two commas and the two-byte
// UTF-8 middle dot all fall back to the full stop.
const SeparatorCase separatorCases[] = {
    {"comma", ",", ','},
    {"fullStop", ".", '.'},
    {"nothingReported", "", '.'},
    {"twoCharacters", ",,", '.'},
    {"multiByteUtf8", "\xC2\xB7", '.'},  // middle dot, two bytes
};

class DecimalSeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(DecimalSeparatorTest, TakesTheOnlyCharacterOrFullStop) {
    EXPECT_EQ(decimalSeparatorFrom(GetParam().reported), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Reported, DecimalSeparatorTest, ::testing::ValuesIn(separatorCases),
                         testing::RowName());

// message is the raw error text given to errorBoxText; shown is the exact text the box must
// display.
struct ErrorBoxCase {
    const char* name;
    std::string_view message;
    std::string_view shown;
};

// The rows pin down the rule in the test's name: a full stop follows only when the last byte's
// code is above 46, the full stop's own code. So "/" (47) and digits get one, while ".", a blank,
// ")" and "-" (45) stay bare, and an empty message stays empty. The 0xE9 row needs the byte
// compared as unsigned, since as a signed char it would be negative and get no full stop.
const ErrorBoxCase errorBoxCases[] = {
    {"letterGetsFullStop", "Floating point division by zero", "Floating point division by zero."},
    {"conversionMessage", "'abc' is not a valid floating point value",
     "'abc' is not a valid floating point value."},
    {"digitGetsFullStop", "error 1", "error 1."},  // "1" is code 49
    {"slashGetsFullStop", "a/", "a/."},            // "/" is code 47, the first above "."
    {"fullStopUnchanged", "Done.", "Done."},
    {"blankUnchanged", "Trailing blank ", "Trailing blank "},
    {"parenthesisUnchanged", "(see above)", "(see above)"},
    {"hyphenUnchanged", "a-", "a-"},  // code 45
    {"emptyUnchanged", "", ""},
    {"highByteGetsFullStop", "caf\xE9", "caf\xE9."},  // a code-page letter above 127
};

class ErrorBoxTextTest : public ::testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ErrorBoxTextTest, AppendsFullStopAfterCodesAbove46) {
    EXPECT_EQ(errorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxTextTest, ::testing::ValuesIn(errorBoxCases),
                         testing::RowName());

struct ErrorNameCase {
    const char* name;
    ErrorKind kind;
    std::string_view className;
};

const ErrorNameCase errorNameCases[] = {
    {"convert", ErrorKind::convert, "EConvertError"},
    {"invalidOp", ErrorKind::invalidOp, "EInvalidOp"},
    {"zeroDivide", ErrorKind::zeroDivide, "EZeroDivide"},
    {"overflow", ErrorKind::overflow, "EOverflow"},
};

class ErrorKindNameTest : public ::testing::TestWithParam<ErrorNameCase> {};

TEST_P(ErrorKindNameTest, IsTheErrorsClassName) {
    EXPECT_EQ(errorKindName(GetParam().kind), GetParam().className);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ErrorKindNameTest, ::testing::ValuesIn(errorNameCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
