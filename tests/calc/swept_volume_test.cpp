// Swept volume, and the stroke and bore back from it.
#include "motrel/swept_volume.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::expectResult;
using testing::Fault;
using namespace swept_volume;

// One row for each of the three computations. The field comments give which input each member
// holds.
struct ComputationCase {
    const char* name;
    double first;   // the bore for the volume and the stroke, the stroke for the bore
    double second;  // the stroke for the volume, the swept volume otherwise
    Expected expected;
};

// pi/4 B^2 S / 1000: 45 x 42 is pi/4 2025 42 / 1000 = 66.80 cc.
const ComputationCase volumeCases[] = {
    {"atStart", 40, 38, {.digits = "47.752208334564", .text = "47,75"}},
    {"bore45Stroke42", 45, 42, {.digits = "66.798113796952", .text = "66,8"}},
    {"bore54Stroke54", 54, 54, {.digits = "123.67193640121", .text = "123,67"}},
    {"noBore", 0, 38, {.fault = Fault::invalidOp}},
    {"noStroke", 40, 0, {.fault = Fault::invalidOp}},
    {"negativeStroke", 40, -38, {.fault = Fault::invalidOp}},
    {"beyondDoubleRange", 1e300, 1e300, {.fault = Fault::overflow}},
};

// The volume needs a positive bore and stroke; zero or negative values raise invalidOp.
class SweptVolumeTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(SweptVolumeTest, FromBoreAndStroke) {
    const auto& row = GetParam();
    // The computation runs inside the callable so that expectResult sees any fault it raises.
    expectResult([&] { return sweptVolume(row.first, row.second); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cylinders, SweptVolumeTest, ::testing::ValuesIn(volumeCases),
                         testing::RowName());

// Stroke is 1000·V/(π/4·B²): 47750/(π/4·1600) = 37,998…, written as "38". A zero or negative bore
// raises invalidOp rather than zeroDivide.
const ComputationCase strokeCases[] = {
    {"atStartBack", 40, 47.75, {.digits = "37.998242663190", .text = "38"}},
    {"bore45", 45, 66.8, {.digits = "42.001185969535", .text = "42"}},
    {"noVolume", 40, 0, {.fault = Fault::invalidOp}},
    {"noBore", 0, 47.75, {.fault = Fault::invalidOp}},
    {"negativeBore", -40, 47.75, {.fault = Fault::invalidOp}},
    // The bore's area, 1e-400 mm^2, is 0 in a double but not in the extended format: the
    // stroke overflows the double range, and nothing divides by zero.
    {"beyondDoubleRange", 1e-200, 1e300, {.fault = Fault::overflow}},
};

class SweptStrokeTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(SweptStrokeTest, FromBoreAndVolume) {
    const auto& row = GetParam();
    expectResult([&] { return stroke(row.first, row.second); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cylinders, SweptStrokeTest, ::testing::ValuesIn(strokeCases),
                         testing::RowName());

// The bore by the square root: sqrt(1000 V / S / (pi/4)).
const ComputationCase boreCases[] = {
    {"atStartBack", 38, 47.75, {.digits = "39.999075075195", .text = "40"}},
    {"stroke42", 42, 66.8, {.digits = "45.000635336337", .text = "45"}},
    {"stroke54", 54, 123.67, {.digits = "53.999577244126", .text = "54"}},
    {"noStroke", 0, 47.75, {.fault = Fault::invalidOp}},
    {"noVolume", 38, 0, {.fault = Fault::invalidOp}},
    {"negativeVolume", 38, -47.75, {.fault = Fault::invalidOp}},
};

// The rows take the stroke first and the volume second. A zero stroke or a zero or negative volume
// raises invalidOp.
class SweptBoreTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(SweptBoreTest, FromStrokeAndVolume) {
    const auto& row = GetParam();
    expectResult([&] { return bore(row.first, row.second); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cylinders, SweptBoreTest, ::testing::ValuesIn(boreCases),
                         testing::RowName());

// The texts are bore, stroke and volume, in that order. An empty field that is not selected counts
// as 0, so an empty stroke raises the same fault as a stroke of 0. Two empty fields bring up the
// dialog.
const testing::PageCase pageCases[] = {
    {.name = "atStart", .texts = {"40", "38", ""}, .computed = V, .expected = "47,75"},
    {.name = "stroke", .texts = {"45", "", "66,8"}, .computed = S, .expected = "42"},
    {.name = "bore", .texts = {"", "54", "123,67"}, .computed = B, .expected = "54"},
    {.name = "fullStop",
     .texts = {"45", "42", ""},
     .computed = V,
     .expected = "66.8",
     .separator = '.'},
    {.name = "emptyStrokeIsNoStroke",
     .texts = {"40", "", "47,75"},
     .computed = B,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "volumeOfZero",
     .texts = {"40", "", "0"},
     .computed = S,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "twoEmpty", .texts = {"", "", "47,75"}, .computed = B, .dialog = true},
};

class SweptVolumePageTest : public ::testing::TestWithParam<testing::PageCase> {};

// Each row runs one click on page() and checks the texts, the fault or the dialog it leads to.
TEST_P(SweptVolumePageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, SweptVolumePageTest, ::testing::ValuesIn(pageCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
