// The piston's drop against the crank angle, and back.
#include "motrel/piston_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc_test_support.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::expectResult;
using testing::Fault;
using testing::fullPrecision;
using namespace piston_position;

// The crank of the worked example unless a row says otherwise.
struct Crank {
    double S = 54.5;
    double L = 110;
};

struct ComputationCase {
    const char* name;
    double given;  // the angle for the drop, the drop for the angle
    Crank crank;
    Expected expected;
};

const ComputationCase dropCases[] = {
    {"at90", 90, {}, {.digits = "30.678721036106"}},
    {"atTheExamplesAngle", 79.51, {}, {.digits = "25.602060912150"}},
    {"beforeTdcAsAfter", -79.51, {}, {.digits = "25.602060912150"}},
    {"smallEngine", 30, {.S = 38, .L = 85}, {.digits = "3.0780679762891"}},
    {"atTdcIsNone", 0, {}, {.exact = 0.0}},
    // The stored pi's cosine is -1 in 64 bits: the whole stroke.
    {"atBdcIsTheStroke", 180, {}, {.exact = 54.5}},
    // A rod as long as the throw still turns the crank; at 90 degrees the pin is on the axis.
    {"rodAsLongAsTheThrow", 90, {.L = 27.25}, {.text = "54,5"}},
    {"rodShorterThanTheThrow", 0, {.L = 27.2}, {.fault = Fault::invalidOp}},
    {"noRod", 90, {.L = 0}, {.fault = Fault::invalidOp}},
    {"noStroke", 90, {.S = 0}, {.fault = Fault::invalidOp}},
    {"negativeStroke", 90, {.S = -54.5}, {.fault = Fault::invalidOp}},
    // Twice the rod is beyond the double range, the drop is not.
    {"largestCrank", 90, {.S = 1e308, .L = 1e308}, {.text = "6,33974596215561E307"}},
};

class PistonDropTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(PistonDropTest, FromCrankAngle) {
    const auto& row = GetParam();
    expectResult([&] { return pistonDrop(row.given, row.crank.S, row.crank.L); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Angles, PistonDropTest, ::testing::ValuesIn(dropCases),
                         testing::RowName());

const ComputationCase angleCases[] = {
    {"example", 25.6, {}, {.digits = "79.505788913760", .text = "79,51"}},
    {"smallEngine", 30, {.S = 38, .L = 85}, {.digits = "119.57740008349"}},
    {"nearTdc", 10, {.S = 38, .L = 85}, {.digits = "56.490745504384"}},
    {"rodAsLongAsTheThrow", 10, {.L = 27.25}, {.digits = "35.262684663795"}},
    {"atTdcIsExactlyZero", 0, {}, {.exact = 0.0}},
    // cos = -1 exactly: the arc cosine's pi lies above the stored pi.
    {"atTheStrokeIsJustAbove180", 54.5, {}, {.digits = "180.0000000000", .text = "180"}},
    {"aboveTdc", -0.01, {}, {.fault = Fault::invalidOp}},
    {"beyondTheStroke", 54.51, {}, {.fault = Fault::invalidOp}},
    // Between 2L and 2L + S the law of cosines alone would give an angle again.
    {"twiceTheRodIsBeyondTheStroke", 230, {}, {.fault = Fault::invalidOp}},
    {"rodShorterThanTheThrow", 10, {.L = 27.2}, {.fault = Fault::invalidOp}},
    {"noStroke", 0, {.S = 0}, {.fault = Fault::invalidOp}},
};

class CrankAngleTest : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(CrankAngleTest, FromDrop) {
    const auto& row = GetParam();
    expectResult([&] { return crankAngle(row.given, row.crank.S, row.crank.L); }, row.expected);
}

INSTANTIATE_TEST_SUITE_P(Drops, CrankAngleTest, ::testing::ValuesIn(angleCases),
                         testing::RowName());

// Angle -> drop -> angle over realistic cranks, the drop stored as a double in between.
TEST(PistonPositionRoundTrip, AngleThroughDropReturnsTheAngle) {
    int failures = 0;
    for (double s = 38; s <= 70; s += 8) {
        for (double l = 80; l <= 130; l += 10) {
            for (double a = 1; a <= 179; a += 2) {
                const double x = roundToDouble(pistonDrop(a, s, l));
                const double back = roundToDouble(crankAngle(x, s, l));
                if (std::fabs(back - a) > 1e-9 && ++failures <= 10) {
                    ADD_FAILURE() << "S " << s << " L " << l << " angle " << a << ": drop "
                                  << fullPrecision(x) << " gives " << fullPrecision(back);
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

const testing::PageCase pageCases[] = {
    {.name = "angleOfTheExample",
     .texts = {"54,5", "110", "", "25,6"},
     .computed = A,
     .expected = "79,51"},
    {.name = "dropAt90", .texts = {"54,5", "110", "90", ""}, .computed = X, .expected = "30,68"},
    {.name = "dropWithFullStop",
     .texts = {"54.5", "110", "90", ""},
     .computed = X,
     .expected = "30.68",
     .separator = '.'},
    // An empty angle is TDC.
    {.name = "emptyAngleIsTdc", .texts = {"38", "85", "", "7"}, .computed = X, .expected = ""},
    {.name = "emptyRodIsNoRod",
     .texts = {"38", "", "90", "7"},
     .computed = X,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "dropBeyondTheStroke",
     .texts = {"38", "85", "", "38,5"},
     .computed = A,
     .fault = Fault::invalidOp,
     .expected = "Invalid floating point operation"},
    {.name = "dropMustBeANumber",
     .texts = {"38", "85", "", "abc"},
     .computed = A,
     .fault = Fault::convert,
     .expected = "'abc' is not a valid floating point value"},
    {.name = "atStart", .texts = {"38", "85", "", ""}, .computed = A, .dialog = true},
};

class PistonPositionPageTest : public ::testing::TestWithParam<testing::PageCase> {};

TEST_P(PistonPositionPageTest, Click) { testing::expectClick(page(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Clicks, PistonPositionPageTest, ::testing::ValuesIn(pageCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
