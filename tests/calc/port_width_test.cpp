// Actual (chord) width of a port against its port-map (arc) width on the bore.
#include "motrel/port_width.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "motrel/number_text.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::expectResult;
using testing::Fault;
using testing::fullPrecision;
using namespace port_width;

// One table row: a width, a bore and what the computation is expected to give or raise.
struct WidthCase {
    const char* name;
    double given;  // the port-map width for the actual width, the actual width for the other
    // The bore, used as the circle's diameter.
    double B;
    Expected expected;
};

// Chord from arc: B·sin(M/B), so 40·sin(20/40) = 19.177. Arcs wrap around, so 100 gives
// 40·sin(2.5) = 23.94. A negative bore flips the signs of both the angle and the factor, so the
// result is the same as for a positive bore. A zero result is written as the empty text.
const WidthCase actualWidthCases[] = {
    {"m20", 20, 40, {.digits = "19.177", .text = "19,18"}},
    {"moreThanHalfTheCircumference", 100, 40, {.text = "23,94"}},
    {"negativeWidth", -20, 40, {.text = "-19,18"}},
    {"negativeBore", 20, -40, {.text = "19,18"}},
    {"zeroWidthIsEmpty", 0, 40, {.text = ""}},
    // |M / B| from 2^63 on: the sine is 0.
    {"hugeAngleGivesZero", 1e20, 1, {.text = ""}},
    {"noBoreDividesByZero", 20, 0, {.fault = Fault::zeroDivide}},
    {"noBoreNoWidthIsInvalid", 0, 0, {.fault = Fault::invalidOp}},
};

class ActualWidthTest : public ::testing::TestWithParam<WidthCase> {};

// The computation is passed as a callable so that expectResult can catch a fault it raises.
TEST_P(ActualWidthTest, FromPortMapWidth) {
    const auto& row = GetParam();
    expectResult([&] { return actualWidth(row.given, row.B); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, ActualWidthTest, ::testing::ValuesIn(actualWidthCases),
                         testing::RowName());

// Arc from chord: B·asin(W/B), so 40·asin(19.18/40) = 20.003. The arc sine returns only its
// principal branch, which is why 23.94 gives 25.67 and not 100. A width above the bore takes the
// arc sine outside [-1, 1], which raises invalidOp.
const WidthCase portMapWidthCases[] = {
    {"fromDisplayedWidth", 19.18, 40, {.digits = "20.003", .text = "20"}},
    {"fullBoreIsQuarterCircumference", 40, 40, {.text = "62,83"}},
    {"arcOfAtMostHalfTheCircumference", 23.94, 40, {.text = "25,67"}},
    {"negativeWidth", -19.18, 40, {.text = "-20"}},
    {"negativeBore", 19.18, -40, {.text = "20"}},
    {"zeroWidthIsEmpty", 0, 40, {.text = ""}},
    {"justWiderThanBoreIsInvalid", 40.001, 40, {.fault = Fault::invalidOp}},
    {"noBoreDividesByZero", 20, 0, {.fault = Fault::zeroDivide}},
    {"noBoreNoWidthIsInvalid", 0, 0, {.fault = Fault::invalidOp}},
    // pi/2 times a bore above about 1.14e308 leaves the double range.
    {"hugeBoreOverflows", 1.7e308, 1.7e308, {.fault = Fault::overflow}},
    {"largeBoreFits", 1.1e308, 1.1e308, {}},
};

class PortMapWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(PortMapWidthTest, FromActualWidth) {
    const auto& row = GetParam();
    expectResult([&] { return portMapWidth(row.given, row.B); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, PortMapWidthTest, ::testing::ValuesIn(portMapWidthCases),
                         testing::RowName());

// Arcs up to 0.95 of a quarter circumference; closer to it the arc sine's slope grows without
// bound.
TEST(PortWidthRoundTrip, ArcThroughChordReturnsTheArc) {
    // Every miss is counted, but only the first ten are reported.
    int failures = 0;
    const double pi = 3.14159265358979323846;
    // Nine bores, 38 to 70, each paired with arcs of both signs.
    for (double b = 38; b <= 70; b += 4) {
        for (double fraction = -0.95; fraction <= 0.95; fraction += 0.05) {
            // At fraction 0.95, M/B is 0.95·π/2, just inside the π/2 limit of the arc sine.
            const double m = fraction * pi * b / 2;
            // Both results pass through roundToDouble, so the comparison is made between doubles.
            const double w = roundToDouble(actualWidth(m, b));
            const double back = roundToDouble(portMapWidth(w, b));
            // The tolerance is absolute, 1e-10 of the width unit, whatever the bore.
            if (std::fabs(back - m) > 1e-10 && ++failures <= 10) {
                ADD_FAILURE() << "B " << b << " M " << fullPrecision(m) << ": width "
                              << fullPrecision(w) << " gives " << fullPrecision(back);
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// Fields: actual width, port-map width, bore.
const testing::PageCase pageCases[] = {
    {.name = "actualWidth", .texts = {"", "20", "40"}, .computed = W, .expected = "19,18"},
    {.name = "portMapWidth", .texts = {"19,18", "", "40"}, .computed = M, .expected = "20"},
    {.name = "emptyActualWidthGivesEmpty", .texts = {"", "5", "40"}, .computed = M, .expected = ""},
    {.name = "emptyPortMapWidthGivesEmpty",
     .texts = {"5", "", "40"},
     .computed = W,
     .expected = ""},
    {.name = "twoEmptyShowDialog", .texts = {"", "20", ""}, .computed = W, .dialog = true},
    {.name = "oneEmptyBoreDividesByZero",
     .texts = {"1", "20", ""},
     .computed = W,
     .fault = Fault::zeroDivide,
     .expected = "Floating point division by zero"},
    {.name = "selectedWidthMustBeANumber",
     .texts = {"abc", "20", "40"},
     .computed = W,
     .fault = Fault::convert,
     .expected = "'abc' is not a valid floating point value"},
    {.name = "widerThanBore",
     .texts = {"40,001", "", "40"},
     .computed = M,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "noSelectorStillMeetsEmptyFieldRule", .texts = {"", "", "40"}, .dialog = true},
    {.name = "noSelectorChangesNothing", .texts = {"1", "2", "40"}},
};

// The fields are actual width, port-map width and bore. A single empty field that is not the
// selected one counts as 0, so an empty bore divides by zero. Two empty fields bring up the
// dialog, even when no selector is set.
class PortWidthPageTest : public ::testing::TestWithParam<testing::PageCase> {};

TEST_P(PortWidthPageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, PortWidthPageTest, ::testing::ValuesIn(pageCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
