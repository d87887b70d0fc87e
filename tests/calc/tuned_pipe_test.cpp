// Tuned pipe length against rpm.
#include "motrel/tuned_pipe.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::expectResult;
using testing::Fault;
using namespace tuned_pipe;

// The position of given differs between the functions under test: tunedLength(T, given, C) but
// rpm(T, C, given).
struct ComputationCase {
    const char* name;
    double T;
    double given;  // the rpm for the length, the length for the rpm
    double C;
    Expected expected;
};

// The rows show the length proportional to T: 833.33 at T 180 becomes 879.63 at 190 (times
// 190/180) and 1666.67 at 360. Zero rpm divides by zero, negative rpm is invalid, and T must lie
// above 0 and at most 360.
const ComputationCase lengthCases[] = {
    {"example", 180, 6300, 518.16, {.digits = "1233.7142857142", .text = "1233,71"}},
    {"atStart", 180, 9000, 500, {.digits = "833.33333333333"}},
    {"longerTiming", 190, 9000, 500, {.digits = "879.62962962962"}},
    {"portOpenAllTheTime", 360, 9000, 500, {.digits = "1666.6666666666"}},
    {"noRpmDividesByZero", 180, 0, 500, {.fault = Fault::zeroDivide}},
    {"negativeRpm", 180, -6300, 500, {.fault = Fault::invalidOp}},
    {"portNeverOpens", 0, 6300, 500, {.fault = Fault::invalidOp}},
    {"timingBeyond360", 361, 6300, 500, {.fault = Fault::invalidOp}},
    {"noWaveSpeed", 180, 6300, 0, {.fault = Fault::invalidOp}},
    {"beyondDoubleRange", 360, 1e-300, 1e308, {.fault = Fault::overflow}},
};

class TunedLengthTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(TunedLengthTest, FromRpm) {
    const auto& row = GetParam();
    // The overflow row makes 360 and 1e308 over an rpm of 1e-300 exceed double range, which must
    // surface as the overflow fault.
    expectResult([&] { return tunedLength(row.T, row.given, row.C); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Pipes, TunedLengthTest, ::testing::ValuesIn(lengthCases),
                         testing::RowName());

// exampleBack feeds back the example's shown length of 1233.71 and gets 6300.02, not 6300, because
// the two-decimal rounding of the length carries into the rpm.
const ComputationCase rpmCases[] = {
    {"exampleBack", 180, 1233.71, 518.16, {.digits = "6300.0218852080", .text = "6300,02"}},
    {"shorterPipe", 195, 900, 500, {.digits = "9027.7777777777"}},
    {"noLengthDividesByZero", 180, 0, 500, {.fault = Fault::zeroDivide}},
    {"negativeLength", 180, -900, 500, {.fault = Fault::invalidOp}},
    {"negativeWaveSpeed", 180, 900, -500, {.fault = Fault::invalidOp}},
    {"negativeTiming", -180, 900, 500, {.fault = Fault::invalidOp}},
};

class TunedRpmTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(TunedRpmTest, FromLength) {
    const auto& row = GetParam();
    expectResult([&] { return rpm(row.T, row.C, row.given); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Pipes, TunedRpmTest, ::testing::ValuesIn(rpmCases), testing::RowName());

// Texts run T, rpm, C, length, with comma as separator. An empty rpm or T reads as 0 and fails as
// the noRpm and portNeverOpens rows do, whatever stands in the length field, and two empty fields
// bring the dialog.
const testing::PageCase pageCases[] = {
    {.name = "example",
     .texts = {"180", "6300", "518,16", ""},
     .computed = L,
     .expected = "1233,71"},
    {.name = "atStart", .texts = {"180", "9000", "500", ""}, .computed = L, .expected = "833,33"},
    {.name = "rpm",
     .texts = {"180", "", "518,16", "1233,71"},
     .computed = N,
     .expected = "6300,02"},
    {.name = "emptyRpmDividesByZero",
     .texts = {"180", "", "518,16", "1"},
     .computed = L,
     .fault = Fault::zeroDivide,
     .expected = "Floating point division by zero"},
    {.name = "emptyTimingNeverOpens",
     .texts = {"", "6300", "518,16", "1"},
     .computed = L,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "twoEmpty", .texts = {"180", "", "", "1"}, .computed = L, .dialog = true},
};

class TunedPipePageTest : public ::testing::TestWithParam<testing::PageCase> {};

TEST_P(TunedPipePageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, TunedPipePageTest, ::testing::ValuesIn(pageCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
