// A port's opening and closing angles about its dead centre, and its timing back from them.
#include "motrel/port_angles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::expectResult;
using testing::Fault;
using namespace port_angles;

// given is the timing in degrees for fromDeadCentre and the angle from the dead centre for timing;
// expected holds either an exact result or a fault.
struct ComputationCase {
    const char* name;
    double given;  // the timing, or the angle from the dead centre
    Expected expected;
};

// An exhaust of 180 opens 90 BBDC and closes 90 ABDC.
const ComputationCase angleCases[] = {
    {"exhaust180", 180, {.exact = 90.0}},
    {"transfer121", 121, {.exact = 60.5}},
    {"intake130AboutTdc", 130, {.exact = 65.0}},
    {"decimals", 182.3, {.exact = 91.15}},
    {"portNeverOpens", 0, {.exact = 0.0}},
    {"portOpenAllTheTime", 360, {.exact = 180.0}},
    {"negativeTiming", -1, {.fault = Fault::invalidOp}},
    {"timingBeyond360", 360.5, {.fault = Fault::invalidOp}},
};

// fromDeadCentre halves the timing, so 180 gives 90 and 121 gives 60.5; the rows accept 0 through
// 360 inclusive and expect invalidOp just outside that range.
class FromDeadCentreTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(FromDeadCentreTest, FromTiming) {
    const auto& row = GetParam();
    expectResult([&] { return fromDeadCentre(row.given); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Timings, FromDeadCentreTest, ::testing::ValuesIn(angleCases),
                         testing::RowName());

// The timing is computed, so it is checked after the doubling.
const ComputationCase timingCases[] = {
    {"exhaust180", 90, {.exact = 180.0}},
    {"transfer124point5", 62.25, {.exact = 124.5}},
    {"openAllTheTime", 180, {.exact = 360.0}},
    {"justBeyond360", std::nextafter(180.0, 200.0), {.fault = Fault::invalidOp}},
    {"negativeAngle", -0.5, {.fault = Fault::invalidOp}},
};

// timing doubles the angle, 62.25 giving 124.5, and the 360 limit is checked on the doubled value:
// 180 gives exactly 360, while the next double above 180 doubles past 360 and faults.
class PortTimingFromAngleTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(PortTimingFromAngleTest, FromAngle) {
    const auto& row = GetParam();
    expectResult([&] { return timing(row.given); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Angles, PortTimingFromAngleTest, ::testing::ValuesIn(timingCases),
                         testing::RowName());

// texts are the timing field then the angle field, and computed names the field that receives the
// result, shown with a comma separator. An angle of 181 doubles to 362 and faults; with both
// fields empty the click ends in a dialog.
const testing::PageCase pageCases[] = {
    {.name = "atStart", .texts = {"180", ""}, .computed = A, .expected = "90"},
    {.name = "decimals", .texts = {"177,5", ""}, .computed = A, .expected = "88,75"},
    {.name = "timing", .texts = {"", "60,5"}, .computed = T, .expected = "121"},
    {.name = "angleBeyond180",
     .texts = {"", "181"},
     .computed = T,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "twoEmpty", .texts = {"", ""}, .computed = A, .dialog = true},
};

class PortAnglesPageTest : public ::testing::TestWithParam<testing::PageCase> {};

// Each row runs through expectClick against the page returned by page().
TEST_P(PortAnglesPageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, PortAnglesPageTest, ::testing::ValuesIn(pageCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
