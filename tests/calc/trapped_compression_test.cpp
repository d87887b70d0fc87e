// Trapped compression ratio, head volume and exhaust height.
#include "motrel/trapped_compression.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::expectResult;
using testing::Fault;
using testing::fullPrecision;
using namespace trapped_compression;

// The texts at start unless a row says otherwise.
struct Cylinder {
    double B = 40;
    // Two rows show D moving the exhaust height one for one. At head volume 4.5 and ratio 7.5 the
    // height is 24.276... with D 1 and 22.776... with D -0.5, exactly 1.5 apart.
    double D = 1;
};

// One row type serves all three tables, and first and second are handed on by position, so each
// TEST_P must pass them in the order its function takes. Expected holds either the digits (and,
// where given, the shown text) or a fault.
struct ComputationCase {
    const char* name;
    Cylinder cylinder;
    double first;   // the exhaust height, or the head volume for the height
    double second;  // the head volume for the ratio, the ratio otherwise
    Expected expected;
};

// In beyondDoubleRange the smallest subnormal double as head volume, with 1e300 for B and the
// height, drives the ratio beyond double range, which must come out as the overflow fault.
const ComputationCase ratioCases[] = {
    {"atStart", {}, 22, 4.5, {.digits = "6.8643062867009", .text = "6,86"}},
    {"largerEngine", {.B = 54, .D = 0.5}, 30, 11.5, {.digits = "6.8749148531978"}},
    // The crown above the top edge at TDC: more travel to TDC.
    {"negativeDeck", {.D = -0.5}, 22, 4.5, {.digits = "7.2831853071795"}},
    {"noHeadVolume", {}, 22, 0, {.fault = Fault::invalidOp}},
    {"negativeHeadVolume", {}, 22, -4.5, {.fault = Fault::invalidOp}},
    // A port whose top edge is at or above the crown at TDC never closes.
    {"portAtTheCrown", {}, 1, 4.5, {.fault = Fault::invalidOp}},
    {"portAboveTheCrown", {}, 0.5, 4.5, {.fault = Fault::invalidOp}},
    {"noBore", {.B = 0}, 22, 4.5, {.fault = Fault::invalidOp}},
    {"beyondDoubleRange", {.B = 1e300, .D = 0}, 1e300, 5e-324, {.fault = Fault::overflow}},
};

class TrappedRatioTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(TrappedRatioTest, FromHeightAndHeadVolume) {
    const auto& row = GetParam();
    expectResult(
        [&] { return trappedRatio(row.cylinder.B, row.cylinder.D, row.first, row.second); },
        row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cylinders, TrappedRatioTest, ::testing::ValuesIn(ratioCases),
                         testing::RowName());

// ratio7point5 agrees with the other tables. At height 22 and head volume 4.5 the ratio is 6.86,
// so reaching 7.5 at that height needs the smaller head volume 4.06, as the height table needs
// 24.28 for head volume 4.5. A ratio of 1 or less is rejected.
const ComputationCase headVolumeCases[] = {
    {"ratio7point5", {}, 22, 7.5, {.digits = "4.0599043523314"}},
    {"ratioOfOne", {}, 22, 1, {.fault = Fault::invalidOp}},
    {"ratioBelowOne", {}, 22, 0.5, {.fault = Fault::invalidOp}},
    {"portAtTheCrown", {}, 1, 7.5, {.fault = Fault::invalidOp}},
    {"negativeBore", {.B = -40}, 22, 7.5, {.fault = Fault::invalidOp}},
};

class TrappedHeadVolumeTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(TrappedHeadVolumeTest, FromHeightAndRatio) {
    const auto& row = GetParam();
    expectResult([&] { return headVolume(row.cylinder.B, row.cylinder.D, row.first, row.second); },
                 row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cylinders, TrappedHeadVolumeTest, ::testing::ValuesIn(headVolumeCases),
                         testing::RowName());

const ComputationCase heightCases[] = {
    {"ratio7point5", {}, 4.5, 7.5, {.digits = "24.276410427189"}},
    {"negativeDeck", {.D = -0.5}, 4.5, 7.5, {.digits = "22.776410427189"}},
    {"noHeadVolume", {}, 0, 7.5, {.fault = Fault::invalidOp}},
    {"ratioOfOne", {}, 4.5, 1, {.fault = Fault::invalidOp}},
    {"noBore", {.B = 0}, 4.5, 7.5, {.fault = Fault::invalidOp}},
};

class ExhaustHeightTest : public ::testing::TestWithParam<ComputationCase> {};

// Here first is the head volume and second the ratio, the order exhaustHeight takes them in.
TEST_P(ExhaustHeightTest, FromHeadVolumeAndRatio) {
    const auto& row = GetParam();
    expectResult(
        [&] { return exhaustHeight(row.cylinder.B, row.cylinder.D, row.first, row.second); },
        row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cylinders, ExhaustHeightTest, ::testing::ValuesIn(heightCases),
                         testing::RowName());

// Height -> ratio -> height, and ratio -> head volume -> ratio, the middle value stored.
TEST(TrappedCompressionRoundTrip, EachSelectorUndoesTheRatio) {
    for (const double h : {12.0, 18.5, 22.0, 31.25}) {
        for (const double v : {3.5, 4.5, 9.0, 14.0}) {
            SCOPED_TRACE(::testing::Message() << "H " << h << " V " << v);
            // r is rounded to a double before it feeds each inverse, so the 1e-12 bound also
            // covers that rounding. Every height from 12 to 31.25 stays above the D of 1.
            const double r = roundToDouble(trappedRatio(40, 1, h, v));
            EXPECT_NEAR(roundToDouble(exhaustHeight(40, 1, v, r)), h, 1e-12) << fullPrecision(r);
            EXPECT_NEAR(roundToDouble(headVolume(40, 1, h, r)), v, 1e-12) << fullPrecision(r);
        }
    }
}

// Texts run B, D, height, head volume, ratio, with comma as separator, and results show two
// decimals: 6.8643 as 6,86. In emptyDeck the empty D reads as 0, so height 21 gives the same 6,86
// as height 22 with D 1. emptyHeadVolume reads V as 0 and fails like noHeadVolume, and twoEmpty
// brings the dialog instead.
const testing::PageCase pageCases[] = {
    {.name = "ratioAtStart",
     .texts = {"40", "1", "22", "4,5", ""},
     .computed = R,
     .expected = "6,86"},
    {.name = "headVolume",
     .texts = {"40", "1", "22", "", "7,5"},
     .computed = V,
     .expected = "4,06"},
    {.name = "exhaustHeight",
     .texts = {"40", "1", "", "4,5", "7,5"},
     .computed = H,
     .expected = "24,28"},
    // An empty deck is no deck, as on the Transfer / Exhaust page.
    {.name = "emptyDeck", .texts = {"40", "", "21", "4,5", "1"}, .computed = R, .expected = "6,86"},
    {.name = "headVolumeOfZero",
     .texts = {"40", "1", "22", "0", ""},
     .computed = R,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "emptyHeadVolume",
     .texts = {"40", "1", "22", "", "7"},
     .computed = R,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "twoEmpty", .texts = {"40", "1", "", "4,5", ""}, .computed = R, .dialog = true},
};

class TrappedCompressionPageTest : public ::testing::TestWithParam<testing::PageCase> {};

TEST_P(TrappedCompressionPageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, TrappedCompressionPageTest, ::testing::ValuesIn(pageCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
