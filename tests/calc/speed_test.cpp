// The "   Speed , RPM  " page through the frame, starting from its texts at start.
#include "motrel/speed.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::click;
using testing::Fault;
using testing::selectorFor;
using testing::textsAfter;
using namespace speed;

using Texts = std::vector<std::string>;  // V, N, F, R, G, C

// V and N start empty. The G text keeps its trailing spaces, so it does not read as a number when
// the separator is a full stop.
const Texts textsAtStart = {"", "", "10", "44", "4,1    ", "2,15"};
// The message is compared exactly, trailing spaces included.
constexpr std::string_view emptyFieldMessage =
    "There are too many fields left empty, fill the out.    ";

// The road speed follows 0.06·N·F·C/(R·G): 0.06·8000·10·2,15/(44·4,1) = 57,206…, which is written
// as "57,21". Rows with a fault expect the message text in place of a result.
const testing::PageCase speedCases[] = {
    {.name = "roadSpeedAt8000",
     .texts = {"", "8000", "10", "44", "4,1    ", "2,15"},
     .computed = V,
     .expected = "57,21"},
    {.name = "roadSpeedWithFullStop",
     .texts = {"", "8000", "10", "44", "4.1", "2.15"},
     .computed = V,
     .expected = "57.21",
     .separator = '.'},
    {.name = "engineSpeedAt60",
     .texts = {"60", "", "10", "44", "4,1    ", "2,15"},
     .computed = N,
     .expected = "8390,7"},
    // Teeth are not rounded to whole numbers; the old text of the selected field is not used.
    {.name = "frontSprocket",
     .texts = {"60", "8000", "10", "44", "4,1    ", "2,15"},
     .computed = F,
     .expected = "10,49"},
    {.name = "rearSprocket",
     .texts = {"60", "8000", "10", "44", "4,1    ", "2,15"},
     .computed = R,
     .expected = "41,95"},
    {.name = "oldSpeedIsOverwritten",
     .texts = {"999", "8000", "10", "44", "4,1    ", "2,15"},
     .computed = V,
     .expected = "57,21"},
    // 0.003575... and 0.000715...
    {.name = "halfRpmIsSeparatorAndZeros",
     .texts = {"", "0,5", "10", "44", "4,1    ", "2,15"},
     .computed = V,
     .expected = ",00"},
    {.name = "tenthRpmIsEmpty",
     .texts = {"", "0,1", "10", "44", "4,1    ", "2,15"},
     .computed = V,
     .expected = ""},
    {.name = "negativeRpm",
     .texts = {"", "-8000", "10", "44", "4,1    ", "2,15"},
     .computed = V,
     .expected = "-57,21"},
    {.name = "generalNotation",
     .texts = {"", "1E20", "50", "3", "1", "1"},
     .computed = V,
     .expected = "1E20"},
    {.name = "noRearTeethDividesByZero",
     .texts = {"", "8000", "10", "0", "4,1    ", "2,15"},
     .computed = V,
     .fault = Fault::zeroDivide,
     .expected = "Floating point division by zero"},
    {.name = "noRearTeethAndNoRpmIsInvalid",
     .texts = {"", "0", "10", "0", "4,1    ", "2,15"},
     .computed = V,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "resultBeyondDoubleRange",
     .texts = {"", "1E308", "10", "44", "4,1    ", "1E308"},
     .computed = V,
     .fault = Fault::overflow,
     .expected = "Floating point overflow"},
    {.name = "oldSpeedMustBeANumber",
     .texts = {"abc", "8000", "10", "44", "4,1    ", "2,15"},
     .computed = V,
     .fault = Fault::convert,
     .expected = "'abc' is not a valid floating point value"},
    {.name = "atStartWithFullStopQuotesTheRatio",
     .texts = textsAtStart,
     .computed = V,
     .fault = Fault::convert,
     .expected = "'4,1    ' is not a valid floating point value",
     .separator = '.'},
    {.name = "atStartWithFullStopNoSelector",
     .texts = textsAtStart,
     .fault = Fault::convert,
     .expected = "'4,1    ' is not a valid floating point value",
     .separator = '.'},
};

class SpeedPageTest : public ::testing::TestWithParam<testing::PageCase> {};

TEST_P(SpeedPageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, SpeedPageTest, ::testing::ValuesIn(speedCases),
                         testing::RowName());

// V and N are both empty at start, so the dialog comes up with no selector and with each of the
// four selectors, without a fault.
TEST(SpeedPageAtStart, ShowsTheEmptyFieldDialogWhicheverSelector) {
    for (const std::optional<std::size_t> checked :
         {std::optional<std::size_t>(), std::optional<std::size_t>(0),
          std::optional<std::size_t>(1), std::optional<std::size_t>(2),
          std::optional<std::size_t>(3)}) {
        // -1 labels the pass with no selector.
        SCOPED_TRACE(checked ? static_cast<int>(*checked) : -1);
        const auto outcome = click(page(), textsAtStart, checked, ',');
        EXPECT_EQ(outcome.fault, Fault::none);
        ASSERT_TRUE(testing::showsEmptyFieldDialog(outcome));
        EXPECT_EQ(std::get<ShowEmptyFieldDialog>(outcome.result).message, emptyFieldMessage);
    }
}

// The second click reads the rounded text "57,21", not 57,206…, so the engine speed comes back as
// 8000·57,21/57,206… = 8000,53.
TEST(SpeedPageRoundTrip, EngineSpeedFromTheDisplayedSpeedIsOffByItsRounding) {
    Texts texts = {"", "8000", "10", "44", "4,1    ", "2,15"};
    const auto speed = click(page(), texts, selectorFor(page(), V), ',');
    ASSERT_EQ(speed.fault, Fault::none);
    // textsAfter writes the first result into the texts, which the second click then reads.
    texts = textsAfter(texts, speed);
    ASSERT_EQ(texts[V], "57,21");

    const auto rpm = click(page(), texts, selectorFor(page(), N), ',');
    ASSERT_EQ(rpm.fault, Fault::none);
    EXPECT_EQ(textsAfter(texts, rpm)[N], "8000,53");
}

// Exactly one empty field that is not the selected one counts as 0: a factor of the numerator
// gives 0 (the empty text), a factor of the divisor divides by zero.
struct OneEmptyCase {
    const char* name;
    Field computed;
    Field empty;
    // Either no fault, or the fault a zero divisor raises.
    Fault fault;  // none: the result is 0
};

// Each computed field has three fields that multiply and two that divide, matching the formula
// above.
const OneEmptyCase oneEmptyCases[] = {
    {"roadSpeed_emptyN", V, N, Fault::none},
    {"roadSpeed_emptyC", V, C, Fault::none},
    {"roadSpeed_emptyF", V, F, Fault::none},
    {"roadSpeed_emptyR", V, R, Fault::zeroDivide},
    {"roadSpeed_emptyG", V, G, Fault::zeroDivide},
    {"engineSpeed_emptyV", N, V, Fault::none},
    {"engineSpeed_emptyR", N, R, Fault::none},
    {"engineSpeed_emptyG", N, G, Fault::none},
    {"engineSpeed_emptyC", N, C, Fault::zeroDivide},
    {"engineSpeed_emptyF", N, F, Fault::zeroDivide},
    {"frontSprocket_emptyV", F, V, Fault::none},
    {"frontSprocket_emptyR", F, R, Fault::none},
    {"frontSprocket_emptyG", F, G, Fault::none},
    {"frontSprocket_emptyC", F, C, Fault::zeroDivide},
    {"frontSprocket_emptyN", F, N, Fault::zeroDivide},
    {"rearSprocket_emptyN", R, N, Fault::none},
    {"rearSprocket_emptyC", R, C, Fault::none},
    {"rearSprocket_emptyF", R, F, Fault::none},
    {"rearSprocket_emptyV", R, V, Fault::zeroDivide},
    {"rearSprocket_emptyG", R, G, Fault::zeroDivide},
};

class SpeedOneEmptyFieldTest : public ::testing::TestWithParam<OneEmptyCase> {};

TEST_P(SpeedOneEmptyFieldTest, CountsAsZero) {
    const OneEmptyCase& row = GetParam();
    // Every field filled, the computed one with a number that is not used.
    Texts texts = {"60", "8000", "10", "44", "4,1    ", "2,15"};
    // The selected field holds a number, so it is not counted as empty and its old value plays no
    // part.
    texts[row.computed] = "1";
    texts[row.empty] = "";

    const auto outcome = click(page(), texts, selectorFor(page(), row.computed), ',');

    EXPECT_EQ(outcome.fault, row.fault);
    Texts expected = texts;
    // A result of 0 is written as the empty text; after a fault, every text stays as it was.
    if (row.fault == Fault::none) expected[row.computed] = "";
    EXPECT_EQ(textsAfter(texts, outcome), expected);
    // One empty field other than the selected one is below the dialog's threshold.
    EXPECT_FALSE(testing::showsEmptyFieldDialog(outcome));
}

INSTANTIATE_TEST_SUITE_P(Pages, SpeedOneEmptyFieldTest, ::testing::ValuesIn(oneEmptyCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
