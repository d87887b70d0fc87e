// Results at the edges of the arc cosine, of the double range and of the extended format, bit
// for bit as the x87 unit computed them; on every platform, since the extended format is
// computed in software. The values were taken from the x87 build.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

#include "calc_test_support.h"
#include "motrel/intake_timing.h"
#include "motrel/piston_position.h"
#include "motrel/port_timing.h"
#include "motrel/port_width.h"

namespace motrel {
namespace {

using testing::Bits;
using testing::bitsOf;
using testing::Expected;
using testing::Fault;
using testing::fromBits;

struct EdgeCase {
    const char* name;
    std::function<Extended()> compute;
    Expected expected;
};

const EdgeCase edgeCases[] = {
    // X = -1: the arc cosine's pi lies above the stored pi.
    {"portTimingAtDeckPlusStroke",
     [] { return port_timing::timing(39, 1, 38, 85); },
     {.exact = -0x1.a0ep-42}},  // -3.7025937871248971e-13
    // D + S only up to the rounding of the decimal fractions: X lies just below -1.
    {"portTimingAtDeckPlusStrokeByRounding",
     [] { return port_timing::timing(38.7, 0.7, 38, 85); },
     {.fault = Fault::invalidOp}},
    {"intakeTimingAtBdc",
     [] { return intake_timing::timing(79, 40, 1, 38, 85); },
     {.exact = 0x1.6800000000007p+8}},  // 360.0000000000004
    // A drop of the whole stroke: cos = -1 exactly, and the arc cosine's pi is the x87 unit's.
    {"crankAngleAtTheStroke",
     [] { return piston_position::crankAngle(54.5, 54.5, 110); },
     {.exact = 0x1.6800000000007p+7}},  // 180.0000000000002
    // pi B / 2 just inside the double range.
    {"portMapWidthOfALargeBore",
     [] { return port_width::portMapWidth(1.1e308, 1.1e308); },
     {.exact = 0x1.ec1d8b67c0269p+1023}},  // 1.7278759594743862e+308
};

void PrintTo(const EdgeCase& row, std::ostream* out) { *out << row.name; }

class X87EdgeValueTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(X87EdgeValueTest, StoresTheX87Result) {
    testing::expectResult(GetParam().compute, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, X87EdgeValueTest, ::testing::ValuesIn(edgeCases),
                         testing::RowName());

struct OperationEdgeCase {
    const char* name;
    std::function<Extended()> compute;
    Bits x87;
};

const Extended smallestSubnormal = fromBits({0x0000, 1});  // 2^-16445

const OperationEdgeCase operationEdgeCases[] = {
    // Rounded to 64 bits first, these two would become ties on the subnormal grid, which go to
    // the even neighbour, below for the product and above for the quotient.
    {"subnormalProductRoundsOnce",
     [] {
         return fromBits({0x0000, 0x003D6B4BC914FB04}) * fromBits({0x4007, 0xE90338F73D8115E6});
     },
     {0x0000, 0x6FCEDBCD629EB521}},
    {"subnormalQuotientRoundsOnce",
     [] {
         return fromBits({0x3FF3, 0xE9EE02784BCA2D62}) / fromBits({0xFFF2, 0x8BA4BD5447C5509B});
     },
     {0x8000, 0x6B36595754FF4091}},
    {"subnormalRoundsUpToTheSmallestNormal",
     [] {
         return fromBits({0x0000, 0x7FFFFFFFFFFFFFFF}) * fromBits({0x3FFF, 0x8000000000000001});
     },
     {0x0001, 0x8000000000000000}},
    // An underflow to zero keeps the sign.
    {"negativeUnderflowIsMinusZero", [] { return -smallestSubnormal * 0.5; }, {0x8000, 0}},
    {"negativeTimesPositiveUnderflowIsMinusZero",
     [] { return -smallestSubnormal * smallestSubnormal; },
     {0x8000, 0}},
    // Ties on the subnormal grid go to the even neighbour.
    {"halfTheSmallestSubnormalIsZero", [] { return scaleByPowerOfTwo(1, -16446); }, {0x0000, 0}},
    {"threeHalvesOfTheSmallestSubnormalRoundUp",
     [] { return scaleByPowerOfTwo(3, -16446); },
     {0x0000, 2}},
    {"threeHalvesOfTheSmallestSubnormalByProduct",
     [] {
         return fromBits({0x0000, 3}) * 0.5;
     },
     {0x0000, 2}},
    // Sums around the last place of 1, u = 2^-63 (the exponents lie 64 and 65 apart). Just over
    // u/4 and exactly u/2 leave 1, just over u/2 rounds up; below 1 the unit is u/2, so just
    // over u/4 taken away rounds down. x - x is +0.
    {"onePlusJustOverAQuarterUnit",
     [] {
         return Extended(1) + fromBits({0x3FFF - 65, 0x8000000000000001});
     },
     {0x3FFF, 0x8000000000000000}},
    {"onePlusHalfAUnitIsATie",
     [] {
         return Extended(1) + fromBits({0x3FFF - 64, 0x8000000000000000});
     },
     {0x3FFF, 0x8000000000000000}},
    {"onePlusJustOverHalfAUnit",
     [] {
         return Extended(1) + fromBits({0x3FFF - 64, 0x8000000000000001});
     },
     {0x3FFF, 0x8000000000000001}},
    {"oneMinusJustOverAQuarterUnit",
     [] {
         return Extended(1) - fromBits({0x3FFF - 65, 0x8000000000000001});
     },
     {0x3FFE, 0xFFFFFFFFFFFFFFFF}},
    {"differenceOfEqualNegativesIsPlusZero",
     [] {
         return fromBits({0xC000, 0x8000000000000001}) - fromBits({0xC000, 0x8000000000000001});
     },
     {0x0000, 0}},
    {"squareRootOfASubnormal",
     [] {
         return sqrt(fromBits({0x0000, 3}));
     },
     {0x1FE1, 0x9CC470A0490973E8}},
    // On the negative x axis the arc tangent is the x87 unit's pi, rounded, with the sign of y.
    {"arcTangentOfMinusZeroLeft", [] { return atan2(-0.0, -1); }, {0xC000, 0xC90FDAA22168C235}},
    {"arcTangentOfPlusZeroLeft", [] { return atan2(0.0, -1); }, {0x4000, 0xC90FDAA22168C235}},
};

void PrintTo(const OperationEdgeCase& row, std::ostream* out) { *out << row.name; }

class X87OperationEdgeTest : public ::testing::TestWithParam<OperationEdgeCase> {};

TEST_P(X87OperationEdgeTest, GivesTheX87Bits) {
    EXPECT_EQ(bitsOf(GetParam().compute()), GetParam().x87);
}

INSTANTIATE_TEST_SUITE_P(Operations, X87OperationEdgeTest, ::testing::ValuesIn(operationEdgeCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
