// The calculation frame on a small page of its own: reading, the empty-field rule, the choice of
// the computation, and that nothing is written when a click fails.
#include "motrel/frame.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::click;
using testing::Fault;
using testing::textsAfter;

// The quantities the last computation was given.
std::vector<double> seenQuantities;

Extended aFromBAndC(Quantities q) {
    seenQuantities.assign(q.begin(), q.end());
    return Extended(q[1]) / Extended(q[2]);
}

Extended bFromAAndC(Quantities q) {
    seenQuantities.assign(q.begin(), q.end());
    return Extended(q[0]) * Extended(q[2]);
}

// A page of three fields: A = B / C and B = A * C.
constexpr Selector fakeSelectors[] = {
    {0, aFromBAndC},
    {1, bFromAAndC},
};
constexpr std::string_view fakeMessage = "Fill in more fields.  ";
const PageDescription fakePage{3, fakeSelectors, fakeMessage};

using Texts = std::vector<std::string>;

struct FrameCase {
    const char* name;
    Texts texts;
    std::optional<std::size_t> checked = std::nullopt;  // the checked selector
    Texts textsAfter;
    Fault fault = Fault::none;
    std::string_view message = {};  // the error's message
    bool dialog = false;
    std::vector<double> seen = {};  // quantities the computation got; empty: not checked
    char separator = ',';
};

const FrameCase frameCases[] = {
    {.name = "writesIntoTheEmptySelectedField",
     .texts = {"", "6", "3"},
     .checked = 0,
     .textsAfter = {"2", "6", "3"},
     .seen = {0, 6, 3}},
    {.name = "filledSelectedFieldIsReadAndOverwritten",
     .texts = {"99", "6", "4"},
     .checked = 0,
     .textsAfter = {"1,5", "6", "4"},
     .seen = {99, 6, 4}},
    {.name = "secondSelector",
     .texts = {"2", "", "3"},
     .checked = 1,
     .textsAfter = {"2", "6", "3"},
     .seen = {2, 0, 3}},
    {.name = "fullStopSeparator",
     .texts = {"", "1.5", "3"},
     .checked = 0,
     .textsAfter = {".5", "1.5", "3"},
     .seen = {0, 1.5, 3},
     .separator = '.'},
    {.name = "noSelectorWritesNothing", .texts = {"1", "2", "3"}, .textsAfter = {"1", "2", "3"}},
    {.name = "noSelectorStillMeetsEmptyFieldRule",
     .texts = {"", "", "3"},
     .textsAfter = {"", "", "3"},
     .dialog = true},
    {.name = "twoEmptyShowDialog",
     .texts = {"", "", "3"},
     .checked = 0,
     .textsAfter = {"", "", "3"},
     .dialog = true},
    {.name = "allEmptyShowDialog",
     .texts = {"", "", ""},
     .checked = 1,
     .textsAfter = {"", "", ""},
     .dialog = true},
    {.name = "readingErrorBeforeEmptyFieldRule",
     .texts = {"", "", "abc"},
     .checked = 0,
     .textsAfter = {"", "", "abc"},
     .fault = Fault::convert,
     .message = "'abc' is not a valid floating point value"},
    {.name = "firstBadFieldEndsReading",
     .texts = {"x", "", "y"},
     .checked = 0,
     .textsAfter = {"x", "", "y"},
     .fault = Fault::convert,
     .message = "'x' is not a valid floating point value"},
    {.name = "selectedFieldMustBeANumber",
     .texts = {"abc", "6", "3"},
     .checked = 0,
     .textsAfter = {"abc", "6", "3"},
     .fault = Fault::convert,
     .message = "'abc' is not a valid floating point value"},
    {.name = "blanksAreNotEmpty",
     .texts = {"   ", "6", "3"},
     .checked = 0,
     .textsAfter = {"   ", "6", "3"},
     .fault = Fault::convert,
     .message = "'   ' is not a valid floating point value"},
    {.name = "commaIsNoNumberWithFullStop",
     .texts = {"", "1,5", "3"},
     .checked = 0,
     .textsAfter = {"", "1,5", "3"},
     .fault = Fault::convert,
     .message = "'1,5' is not a valid floating point value",
     .seen = {},
     .separator = '.'},
    {.name = "oneEmptyOtherFieldCountsAsZero",
     .texts = {"5", "", "3"},
     .checked = 0,
     .textsAfter = {"", "", "3"},
     .seen = {5, 0, 3}},
    {.name = "oneEmptyDivisorDividesByZero",
     .texts = {"5", "6", ""},
     .checked = 0,
     .textsAfter = {"5", "6", ""},
     .fault = Fault::zeroDivide,
     .message = "Floating point division by zero"},
    {.name = "zeroOverEmptyIsInvalid",
     .texts = {"5", "0", ""},
     .checked = 0,
     .textsAfter = {"5", "0", ""},
     .fault = Fault::invalidOp,
     .message = "Invalid floating point operation"},
    {.name = "storingAFieldOverflows",
     .texts = {"1E500", "6", "3"},
     .checked = 0,
     .textsAfter = {"1E500", "6", "3"},
     .fault = Fault::overflow,
     .message = "Floating point overflow"},
    {.name = "overflowingFieldEndsReading",
     .texts = {"", "1E500", "abc"},
     .checked = 0,
     .textsAfter = {"", "1E500", "abc"},
     .fault = Fault::overflow,
     .message = "Floating point overflow"},
    {.name = "resultBeyondDoubleOverflows",
     .texts = {"1E200", "", "1E200"},
     .checked = 1,
     .textsAfter = {"1E200", "", "1E200"},
     .fault = Fault::overflow,
     .message = "Floating point overflow"},
};

class FrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameTest, RunsOneClick) {
    const FrameCase& row = GetParam();
    seenQuantities.clear();

    const auto outcome = click(fakePage, row.texts, row.checked, row.separator);

    EXPECT_EQ(outcome.fault, row.fault);
    EXPECT_EQ(outcome.message, row.message);
    EXPECT_EQ(textsAfter(row.texts, outcome), row.textsAfter);
    EXPECT_EQ(testing::showsEmptyFieldDialog(outcome), row.dialog);
    if (row.dialog) {
        EXPECT_EQ(std::get<ShowEmptyFieldDialog>(outcome.result).message, fakeMessage);
    }
    // A click that fails, shows the dialog or has no selector writes nothing.
    EXPECT_EQ(std::holds_alternative<WriteField>(outcome.result),
              row.fault == Fault::none && !row.dialog && row.checked.has_value());
    if (!row.seen.empty()) {
        EXPECT_EQ(seenQuantities, row.seen);
    }
}

INSTANTIATE_TEST_SUITE_P(Clicks, FrameTest, ::testing::ValuesIn(frameCases), testing::RowName());

// The error box sets the quoted field text apart for bidirectional display, so the failure must
// say exactly where in its message the text stands, whatever bytes the text holds.
struct QuoteCase {
    const char* name;
    std::string text;
};

const QuoteCase quoteCases[] = {
    {"letters", "abc"},
    {"blanks", "   "},
    {"apostrophes", "'1'"},
    {"nul", std::string("1\0"
                        "2",
                        3)},
    {"utf8", "\xc3\xa9\xd7\x90"},
    {"long", std::string(300, 'x')},
};

class FailureQuoteTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(FailureQuoteTest, PointsAtTheFieldTextInTheMessage) {
    const std::string& text = GetParam().text;
    const ClickResult result = runCalculation(fakePage, Texts{"", "6", text}, 0, ',');
    ASSERT_TRUE(std::holds_alternative<Failure>(result));
    const Failure& failure = std::get<Failure>(result);
    EXPECT_EQ(failure.kind, ErrorKind::convert);
    EXPECT_EQ(failure.quoteOffset, 1U);
    EXPECT_EQ(failure.message.substr(failure.quoteOffset, failure.quoteLength), text);
    EXPECT_EQ(failure.message, "'" + text + "' is not a valid floating point value");
}

INSTANTIATE_TEST_SUITE_P(Texts, FailureQuoteTest, ::testing::ValuesIn(quoteCases),
                         testing::RowName());

TEST(FailureOfAComputation, QuotesNothing) {
    const ClickResult result = runCalculation(fakePage, Texts{"", "6", "0"}, 0, ',');
    ASSERT_TRUE(std::holds_alternative<Failure>(result));
    const Failure& failure = std::get<Failure>(result);
    EXPECT_EQ(failure.kind, ErrorKind::zeroDivide);
    EXPECT_EQ(failure.quoteOffset, 0U);
    EXPECT_EQ(failure.quoteLength, 0U);
}

// Reading one text alone gives what a click on a page holding it would end in, so that a front
// end may check a text once before feeding it to many clicks.
struct ReadingCase {
    const char* name;
    std::string text;
};

const ReadingCase readingCases[] = {
    {"number", "12,5"},        {"empty", ""},
    {"letters", "abc"},        {"otherSeparator", "12.5"},
    {"beyondDouble", "1E400"}, {"beyondExtended", "1E5000"},
};

class ReadingFailureTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingFailureTest, IsTheFailureOfAClickReadingTheText) {
    const std::string& text = GetParam().text;
    const std::optional<Failure> alone = readingFailure(text, ',');
    // Only the text in question stands in the way: a click that reads it and then computes.
    const ClickResult clicked =
        runCalculation(fakePage, Texts{"", text.empty() ? "6" : text, "3"}, 0, ',');
    if (!alone) {
        EXPECT_FALSE(std::holds_alternative<Failure>(clicked));
        return;
    }
    ASSERT_TRUE(std::holds_alternative<Failure>(clicked));
    const Failure& failure = std::get<Failure>(clicked);
    EXPECT_EQ(alone->kind, failure.kind);
    EXPECT_EQ(alone->message, failure.message);
    EXPECT_EQ(alone->quoteOffset, failure.quoteOffset);
    EXPECT_EQ(alone->quoteLength, failure.quoteLength);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingFailureTest, ::testing::ValuesIn(readingCases),
                         testing::RowName());

TEST(ReadingFailure, NamesEachKindOfReadingError) {
    EXPECT_EQ(readingFailure("abc", ',')->kind, ErrorKind::convert);
    EXPECT_EQ(readingFailure("1E400", ',')->kind, ErrorKind::overflow);
    EXPECT_FALSE(readingFailure("", ','));
}

// A memo changes how often a long text is read, never what a click gives: the same outcome as
// without it, click after click, for either separator.
struct MemoCase {
    const char* name;
    std::string text;
};

const MemoCase memoCases[] = {
    {"short", "12,5"},
    {"leadingBlanks", std::string(100, ' ') + "12,5"},
    {"leadingZeros", std::string(100, '0') + "12,5"},
    {"noNumber", std::string(100, '7') + "x"},
    {"zeroDivisor", std::string(100, '0')},
};

class ReadingMemoTest : public ::testing::TestWithParam<MemoCase> {};

TEST_P(ReadingMemoTest, ClicksGiveWhatTheyGiveWithout) {
    const std::string text = GetParam().text;
    ReadingMemo memo;
    for (const char separator : {',', '.', ','}) {
        const Texts plain{"", "6", text};
        const std::string_view views[] = {"", "6", text};
        for (int repeat = 0; repeat < 2; ++repeat) {
            const ClickResult expected = runCalculation(fakePage, plain, 0, separator);
            const ClickResult memoized = runCalculation(fakePage, views, 0, separator, memo);
            ASSERT_EQ(expected.index(), memoized.index()) << separator;
            if (const auto* write = std::get_if<WriteField>(&expected)) {
                EXPECT_EQ(write->text, std::get<WriteField>(memoized).text) << separator;
            }
            if (const auto* failure = std::get_if<Failure>(&expected)) {
                EXPECT_EQ(failure->message, std::get<Failure>(memoized).message) << separator;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingMemoTest, ::testing::ValuesIn(memoCases),
                         testing::RowName());

// A caller that hands the frame another page's texts or a selector the page lacks has a fault of
// its own; the frame refuses it instead of reading or computing past the page.
TEST(FrameCallerFault, TextCountOtherThanThePagesIsRefused) {
    EXPECT_THROW(runCalculation(fakePage, Texts{"1", "2"}, 0, ','), std::invalid_argument);
    EXPECT_THROW(runCalculation(fakePage, Texts(4, "1"), 0, ','), std::invalid_argument);
}

TEST(FrameCallerFault, SelectorBeyondThePagesIsRefused) {
    EXPECT_THROW(runCalculation(fakePage, Texts{"", "6", "3"}, 2, ','), std::invalid_argument);
    EXPECT_NO_THROW(runCalculation(fakePage, Texts{"", "6", "3"}, 1, ','));
}

// A selector writes the field it computes, which need not be the field of its own index.
Extended cFromAAndB(Quantities q) { return Extended(q[0]) / Extended(q[1]); }

TEST(FrameWrite, GoesToTheSelectorsTargetField) {
    constexpr Selector onlyC[] = {{2, cFromAAndB}};
    const PageDescription page{3, onlyC, fakeMessage};
    const Texts texts = {"6", "3", ""};
    EXPECT_EQ(textsAfter(texts, click(page, texts, 0, ',')), (Texts{"6", "3", "2"}));
}

TEST(FrameAfterAnError, NextClickComputesNormally) {
    Texts texts = {"", "6", "0"};
    EXPECT_EQ(click(fakePage, texts, 0, ',').fault, Fault::zeroDivide);
    texts[2] = "4";
    const auto outcome = click(fakePage, texts, 0, ',');
    EXPECT_EQ(outcome.fault, Fault::none);
    EXPECT_EQ(textsAfter(texts, outcome)[0], "1,5");
}

TEST(FrameAfterAZeroResult, EmptiedFieldMeetsTheEmptyFieldRule) {
    Texts texts = {"5", "0", "3"};
    const auto zero = click(fakePage, texts, 0, ',');
    EXPECT_EQ(zero.fault, Fault::none);
    texts = textsAfter(texts, zero);
    EXPECT_EQ(texts[0], "");
    texts[1] = "";
    EXPECT_TRUE(testing::showsEmptyFieldDialog(click(fakePage, texts, 0, ',')));
}

}  // namespace
}  // namespace motrel
