// How far to raise or lower a port's edge for a target height.
#include "motrel/port_raise.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::expectResult;
using testing::Fault;
using namespace port_raise;

struct ComputationCase {
    const char* name;
    double H;      // the port height now
    double given;  // the target height for the raise, the raise for the target height
    Expected expected;
};

// Heights run down from the cylinder's top edge: a target nearer the top is a positive raise.
const ComputationCase raiseCases[] = {
    {"atStart", 22, 21, {.exact = 1.0}},
    {"halfMillimetre", 24.5, 24, {.exact = 0.5}},
    // 22.5 - 23.2 is exact in the extended format; 23.2 is not exact in binary, so the stored
    // difference is not the double nearest -0.7.
    {"lowerIt", 22.5, 23.2, {.digits = "-0.69999999999999", .text = "-,7"}},
    {"staysWhereItIs", 22, 22, {.text = "", .exact = 0.0}},
    {"noPortHeight", 0, 21, {.fault = Fault::invalidOp}},
    {"noTargetHeight", 22, 0, {.fault = Fault::invalidOp}},
    {"targetAboveTheTopEdge", 22, -1, {.fault = Fault::invalidOp}},
};

class RaiseTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(RaiseTest, FromTargetHeight) {
    const auto& row = GetParam();
    expectResult([&] { return raise(row.H, row.given); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Ports, RaiseTest, ::testing::ValuesIn(raiseCases), testing::RowName());

// The target height is computed, so it is checked after the subtraction.
const ComputationCase targetCases[] = {
    {"raised", 24.5, 1.5, {.exact = 23.0}},
    {"lowered", 22, -0.75, {.exact = 22.75}},
    {"raisedToTheTopEdge", 22, 22, {.fault = Fault::invalidOp}},
    {"raisedBeyondTheTopEdge", 22, 23, {.fault = Fault::invalidOp}},
    {"negativePortHeight", -22, -23, {.fault = Fault::invalidOp}},
};

class TargetHeightTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(TargetHeightTest, FromRaise) {
    const auto& row = GetParam();
    expectResult([&] { return targetHeight(row.H, row.given); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Ports, TargetHeightTest, ::testing::ValuesIn(targetCases),
                         testing::RowName());

const testing::PageCase pageCases[] = {
    {.name = "atStart", .texts = {"22", "21", ""}, .computed = R, .expected = "1"},
    {.name = "lowerIt", .texts = {"22,5", "23,2", ""}, .computed = R, .expected = "-,7"},
    {.name = "targetHeight", .texts = {"24,5", "", "1,5"}, .computed = Ht, .expected = "23"},
    {.name = "emptyTargetIsNoTarget",
     .texts = {"22", "", "1"},
     .computed = R,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "twoEmpty", .texts = {"22", "", ""}, .computed = R, .dialog = true},
};

class PortRaisePageTest : public ::testing::TestWithParam<testing::PageCase> {};

TEST_P(PortRaisePageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, PortRaisePageTest, ::testing::ValuesIn(pageCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
