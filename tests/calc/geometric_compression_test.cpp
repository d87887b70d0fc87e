// Geometric compression ratio and head volume.
#include "motrel/geometric_compression.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::expectResult;
using testing::Fault;
using namespace geometric_compression;

// One row type serves both directions: the ratio tests read given as the head volume and the
// head-volume tests read it as the ratio, with B and S passed unchanged.
struct ComputationCase {
    const char* name;
    double B;
    double S;
    double given;  // the head volume for the ratio, the ratio for the head volume
    // Holds either the digits and display text the result must show or the fault it must end in;
    // the example row expects 11.754081426192, shown with a comma as 11,75.
    Expected expected;
};

// A zero or negative head volume, an S of zero and a negative B each end in an invalid operation,
// while a tiny head volume under huge inputs overflows the double range.
const ComputationCase ratioCases[] = {
    {"example", 54, 54, 11.5, {.digits = "11.754081426192", .text = "11,75"}},
    {"atStart", 40, 38, 4.5, {.digits = "11.611601852125"}},
    {"noHeadVolume", 54, 54, 0, {.fault = Fault::invalidOp}},
    {"negativeHeadVolume", 54, 54, -11.5, {.fault = Fault::invalidOp}},
    {"noStroke", 54, 0, 11.5, {.fault = Fault::invalidOp}},
    {"negativeBore", -54, 54, 11.5, {.fault = Fault::invalidOp}},
    {"beyondDoubleRange", 1e300, 1e300, 5e-324, {.fault = Fault::overflow}},
};

class GeometricRatioTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(GeometricRatioTest, FromHeadVolume) {
    const auto& row = GetParam();
    expectResult([&] { return geometricRatio(row.B, row.S, row.given); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cylinders, GeometricRatioTest, ::testing::ValuesIn(ratioCases),
                         testing::RowName());

// Feeding the rounded ratio 11.75 back gives 11.504366176857 rather than 11.5, though it still
// shows as 11,5; a ratio of one or less yields no head volume.
const ComputationCase headVolumeCases[] = {
    {"exampleBack", 54, 54, 11.75, {.digits = "11.504366176857", .text = "11,5"}},
    {"ratio12", 40, 38, 12, {.digits = "4.3411098485968"}},
    {"ratioOfOne", 54, 54, 1, {.fault = Fault::invalidOp}},
    {"ratioBelowOne", 54, 54, 0.9, {.fault = Fault::invalidOp}},
    {"noBore", 0, 54, 11.75, {.fault = Fault::invalidOp}},
};

class GeometricHeadVolumeTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(GeometricHeadVolumeTest, FromRatio) {
    const auto& row = GetParam();
    expectResult([&] { return headVolume(row.B, row.S, row.given); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cylinders, GeometricHeadVolumeTest, ::testing::ValuesIn(headVolumeCases),
                         testing::RowName());

// Fields run B, S, head volume, ratio: 11,5 in the third field gives 11,75 in the fourth. The
// twoEmpty row leaves S and the ratio empty, so the empty-field rule shows the dialog instead of
// computing.
const testing::PageCase pageCases[] = {
    {.name = "example", .texts = {"54", "54", "11,5", ""}, .computed = R, .expected = "11,75"},
    {.name = "atStart", .texts = {"40", "38", "4,5", ""}, .computed = R, .expected = "11,61"},
    {.name = "headVolume", .texts = {"54", "54", "", "11,75"}, .computed = V, .expected = "11,5"},
    {.name = "headVolumeOfZero",
     .texts = {"54", "54", "0", ""},
     .computed = R,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "ratioOfOne",
     .texts = {"54", "54", "", "1"},
     .computed = V,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "twoEmpty", .texts = {"54", "", "11,5", ""}, .computed = R, .dialog = true},
};

class GeometricCompressionPageTest : public ::testing::TestWithParam<testing::PageCase> {};

TEST_P(GeometricCompressionPageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, GeometricCompressionPageTest, ::testing::ValuesIn(pageCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
