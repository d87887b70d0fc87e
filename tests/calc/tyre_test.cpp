// Tyre circumference from the size on its wall.
#include "motrel/tyre.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::expectResult;
using testing::Fault;
using namespace tyre;

struct ComputationCase {
    const char* name;
    double W;
    double A;
    double R;
    Expected expected;
};

// 69.85 is 2.75 inches in millimetres (2.75 × 25.4). A zero in any of W, A or R, or a negative W,
// is invalid, and 1e308 for both W and A overflows.
const ComputationCase circumferenceCases[] = {
    {"example120_90_18", 120, 90, 18, {.digits = "2114.9201743966", .text = "2114,92"}},
    {"atStart80_90_17", 80, 90, 17, {.digits = "1808.9290499370"}},
    {"scooter120_70_12", 120, 70, 12, {.digits = "1485.3450066172"}},
    // An inch size, 2.75-17, reads with a ratio of 100 %.
    {"inchSize", 69.85, 100, 17, {.digits = "1795.4202015265"}},
    {"noWidth", 0, 90, 18, {.fault = Fault::invalidOp}},
    {"noRatio", 120, 0, 18, {.fault = Fault::invalidOp}},
    {"noRim", 120, 90, 0, {.fault = Fault::invalidOp}},
    {"negativeWidth", -120, 90, 18, {.fault = Fault::invalidOp}},
    {"beyondDoubleRange", 1e308, 1e308, 18, {.fault = Fault::overflow}},
};

class TyreCircumferenceTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(TyreCircumferenceTest, FromSize) {
    const auto& row = GetParam();
    expectResult([&] { return circumference(row.W, row.A, row.R); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TyreCircumferenceTest, ::testing::ValuesIn(circumferenceCases),
                         testing::RowName());

// Texts run W, A, R, circumference, with comma as separator. decimalWidth reads 69,85 as the
// inchSize row does and shows its 1795.42. An empty R reads as 0 and fails like noRim even with
// 2000 in the target field. The row with no computed selector expects nothing to change.
const testing::PageCase pageCases[] = {
    {.name = "example", .texts = {"120", "90", "18", ""}, .computed = C, .expected = "2114,92"},
    {.name = "atStart", .texts = {"80", "90", "17", ""}, .computed = C, .expected = "1808,93"},
    {.name = "decimalWidth",
     .texts = {"69,85", "100", "17", ""},
     .computed = C,
     .expected = "1795,42"},
    {.name = "emptyRimIsNoRim",
     .texts = {"120", "90", "", "2000"},
     .computed = C,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "noSelectorChangesNothing", .texts = {"120", "90", "18", ""}},
    {.name = "twoEmpty", .texts = {"120", "", "18", ""}, .computed = C, .dialog = true},
};

class TyrePageTest : public ::testing::TestWithParam<testing::PageCase> {};

TEST_P(TyrePageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, TyrePageTest, ::testing::ValuesIn(pageCases), testing::RowName());

}  // namespace
}  // namespace motrel
