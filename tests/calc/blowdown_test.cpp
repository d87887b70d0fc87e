// Blowdown against the exhaust and transfer timings.
#include "motrel/blowdown.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::expectResult;
using testing::Fault;
using namespace blowdown;

struct ComputationCase {
    const char* name;
    double exhaust;
    double other;  // the transfer timing for the blowdown, the blowdown for the transfer timing
    Expected expected;
};

// Each blowdown is half the gap between the exhaust and transfer timings, e.g. (177 - 121) / 2 =
// 28. The gap goes negative when the transfers open first. An exhaust timing beyond 360 or a
// negative transfer timing raises EInvalidOp.
const ComputationCase blowdownCases[] = {
    {"example", 177, 121, {.exact = 28.0}},
    {"halfDegrees", 183.5, 126, {.exact = 28.75}},
    {"transfersOpenFirst", 120, 124, {.exact = -2.0}},
    {"widestTimings", 360, 0, {.exact = 180.0}},
    {"exhaustBeyond360", 360.5, 124, {.fault = Fault::invalidOp}},
    {"negativeTransferTiming", 177, -1, {.fault = Fault::invalidOp}},
};

class BlowdownTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(BlowdownTest, FromTimings) {
    const auto& row = GetParam();
    // The result is rounded to a double, as the frame stores it, before it is compared exactly
    // with the row.
    expectResult([&] { return blowdown::blowdown(row.exhaust, row.other); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Timings, BlowdownTest, ::testing::ValuesIn(blowdownCases),
                         testing::RowName());

// This is the inverse of the blowdown: exhaust less twice the blowdown, e.g. 190 - 2 * 30.25 =
// 129.5. A blowdown of 88.75 gives 177 - 177.5 = -0.5, below 0. A blowdown of -91.75 gives 360.5,
// above 360.
const ComputationCase transferCases[] = {
    {"example", 177, 28, {.exact = 121.0}},
    {"quarterDegrees", 190, 30.25, {.exact = 129.5}},
    {"negativeBlowdown", 177, -2, {.exact = 181.0}},
    {"noTimings", 0, 0, {.exact = 0.0}},
    // Timings are crank angles from 0 to 360, given or computed.
    {"blowdownBeyondHalfTheExhaust", 177, 88.75, {.fault = Fault::invalidOp}},
    {"transferBeyond360", 177, -91.75, {.fault = Fault::invalidOp}},
    {"exhaustBeyond360", 361, 28, {.fault = Fault::invalidOp}},
    {"negativeExhaust", -1, -10, {.fault = Fault::invalidOp}},
};

class TransferTimingTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(TransferTimingTest, FromBlowdown) {
    const auto& row = GetParam();
    expectResult([&] { return transferTiming(row.exhaust, row.other); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Blowdowns, TransferTimingTest, ::testing::ValuesIn(transferCases),
                         testing::RowName());

// Texts are exhaust, transfer and blowdown, with commas as separators. `computed` picks the
// checked selector. "atStart" uses the page's default texts. "noTransferTimingLeft" gives 177 -
// 200 = -23, so the click reports the error's message. With two fields empty the empty-field
// dialog shows and nothing is written.
const testing::PageCase pageCases[] = {
    {.name = "example", .texts = {"177", "121", ""}, .computed = B, .expected = "28"},
    {.name = "atStart", .texts = {"180", "124", ""}, .computed = B, .expected = "28"},
    {.name = "transferTiming", .texts = {"177", "", "28"}, .computed = T, .expected = "121"},
    {.name = "decimals", .texts = {"183,5", "126", ""}, .computed = B, .expected = "28,75"},
    {.name = "noTransferTimingLeft",
     .texts = {"177", "", "100"},
     .computed = T,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "twoEmpty", .texts = {"177", "", ""}, .computed = B, .dialog = true},
};

class BlowdownPageTest : public ::testing::TestWithParam<testing::PageCase> {};

// expectClick needs exactly one text per field of the page.
TEST_P(BlowdownPageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, BlowdownPageTest, ::testing::ValuesIn(pageCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
