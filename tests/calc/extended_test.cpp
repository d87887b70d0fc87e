// Checked extended arithmetic: which operation raises which error, with which message.
#include "motrel/extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>

#include "calc_test_support.h"
#include "motrel/errors.h"

namespace motrel {
namespace {

using testing::Bits;
using testing::bitsOf;
using testing::extendedFrom;
using testing::Fault;
using testing::faultOf;
using testing::fullPrecision;

// The errors' hierarchy, checked when this file compiles.
static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
static_assert(std::is_base_of_v<EMathError, EZeroDivide>);
static_assert(std::is_base_of_v<EMathError, EOverflow>);
static_assert(std::is_base_of_v<EExternal, EMathError>);
static_assert(std::is_base_of_v<Exception, EExternal>);
static_assert(std::is_base_of_v<Exception, EConvertError>);
static_assert(!std::is_base_of_v<EMathError, EConvertError>);
static_assert(!std::is_base_of_v<EExternal, EConvertError>);

TEST(ErrorKinds, CarryTheirMessages) {
    EXPECT_EQ(std::string(EInvalidOp().what()), "Invalid floating point operation");
    EXPECT_EQ(std::string(EZeroDivide().what()), "Floating point division by zero");
    EXPECT_EQ(std::string(EOverflow().what()), "Floating point overflow");
    EXPECT_EQ(std::string(EConvertError("  x ").what()),
              "'  x ' is not a valid floating point value");
}

TEST(ErrorKinds, AreCaughtAsTheirBases) {
    EXPECT_THROW(throw EInvalidOp(), EMathError);
    EXPECT_THROW(throw EZeroDivide(), EExternal);
    EXPECT_THROW(throw EOverflow(), Exception);
    EXPECT_THROW(throw EConvertError("a"), Exception);
}

// The largest extended value, (2^64 - 1) * 2^16320.
const Extended extendedMax = Extended::fromParts(false, 0x7FFE, ~std::uint64_t{0});

struct OperationCase {
    const char* name;
    std::function<Extended()> operation;
    Fault fault;
};

const Extended notANumber(std::numeric_limits<double>::quiet_NaN());
const Extended infinity(std::numeric_limits<double>::infinity());

const OperationCase operationCases[] = {
    {"zeroOverZeroIsInvalid", [] { return Extended(0.0) / Extended(0.0); }, Fault::invalidOp},
    {"minusZeroOverZeroIsInvalid", [] { return Extended(-0.0) / Extended(0.0); }, Fault::invalidOp},
    {"oneOverZeroDividesByZero", [] { return Extended(1.0) / Extended(0.0); }, Fault::zeroDivide},
    {"negativeOverMinusZeroDividesByZero", [] { return Extended(-5.0) / Extended(-0.0); },
     Fault::zeroDivide},
    {"tinyOverZeroDividesByZero", [] { return extendedFrom("4e-4950") / Extended(0.0); },
     Fault::zeroDivide},
    {"sqrtOfMinusOneIsInvalid", [] { return sqrt(Extended(-1.0)); }, Fault::invalidOp},
    {"sqrtOfTinyNegativeIsInvalid", [] { return sqrt(-extendedFrom("1e-4000")); },
     Fault::invalidOp},
    {"sqrtOfMinusZeroIsFine", [] { return sqrt(Extended(-0.0)); }, Fault::none},
    {"arcsinBeyondOneIsInvalid", [] { return arcsin(Extended(1.0000001)); }, Fault::invalidOp},
    {"arccosBelowMinusOneIsInvalid", [] { return arccos(Extended(std::nextafter(-1.0, -2.0))); },
     Fault::invalidOp},
    {"productBeyondExtendedOverflows", [] { return extendedMax * Extended(2.0); }, Fault::overflow},
    {"sumBeyondExtendedOverflows", [] { return extendedMax + extendedMax; }, Fault::overflow},
    {"quotientBeyondExtendedOverflows",
     [] { return extendedFrom("1e4000") / extendedFrom("1e-4000"); }, Fault::overflow},
    // An intermediate beyond the double range but inside the extended range raises nothing.
    {"beyondDoubleInsideExtendedIsFine", [] { return Extended(DBL_MAX) * Extended(DBL_MAX); },
     Fault::none},
    {"underflowIsSilent", [] { return extendedFrom("1e-4000") * extendedFrom("1e-4000"); },
     Fault::none},
    {"underflowingQuotientIsSilent",
     [] { return extendedFrom("1e-4000") / extendedFrom("1e4000"); }, Fault::none},
    // NaN and infinity only come in as such, never from an operation: any operation on NaN is
    // invalid, one on infinity overflows unless it is invalid.
    {"nanTimesOneIsInvalid", [] { return notANumber * 1; }, Fault::invalidOp},
    {"oneMinusNanIsInvalid", [] { return Extended(1) - notANumber; }, Fault::invalidOp},
    {"nanOverOneIsInvalid", [] { return notANumber / 1; }, Fault::invalidOp},
    {"sqrtOfNanIsInvalid", [] { return sqrt(notANumber); }, Fault::invalidOp},
    {"sineOfNanIsInvalid", [] { return sin(notANumber); }, Fault::invalidOp},
    {"infinityTimesOneOverflows", [] { return infinity * 1; }, Fault::overflow},
    {"infinityTimesZeroIsInvalid", [] { return infinity * 0; }, Fault::invalidOp},
    {"infinityMinusInfinityIsInvalid", [] { return infinity - infinity; }, Fault::invalidOp},
    // Only two infinities of opposite signs cancel; a finite value of the other sign does not.
    {"infinityPlusMinusOneOverflows", [] { return infinity + Extended(-1); }, Fault::overflow},
    {"minusInfinityPlusOneOverflows", [] { return -infinity + 1; }, Fault::overflow},
    {"oneMinusInfinityOverflows", [] { return Extended(1) - infinity; }, Fault::overflow},
    {"infinityOverInfinityIsInvalid", [] { return infinity / infinity; }, Fault::invalidOp},
    {"oneOverInfinityIsFine", [] { return Extended(1) / infinity; }, Fault::none},
    {"storingNanIsInvalid", [] { return Extended(roundToDouble(notANumber)); }, Fault::invalidOp},
    {"storingInfinityOverflows", [] { return Extended(roundToDouble(infinity)); }, Fault::overflow},
    // Fields the x87 unit never forms, here an unnormal (integer bit clear), are NaN.
    {"unnormalIsInvalid", [] { return Extended::fromParts(false, 0x3FFF, 0x4000000000000000) * 1; },
     Fault::invalidOp},
};

void PrintTo(const OperationCase& row, std::ostream* out) { *out << row.name; }

class CheckedOperationTest : public ::testing::TestWithParam<OperationCase> {};

TEST_P(CheckedOperationTest, RaisesItsFault) {
    EXPECT_EQ(faultOf(GetParam().operation), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Operations, CheckedOperationTest, ::testing::ValuesIn(operationCases),
                         testing::RowName());

// The fields of the values the constructors make, as the x87 unit loads them.
struct EncodingCase {
    const char* name;
    Extended value;
    Bits x87;
};

const EncodingCase encodingCases[] = {
    {"one", 1.0, {0x3FFF, 0x8000000000000000}},
    {"minusZero", -0.0, {0x8000, 0}},
    {"smallestDoubleIsNormal", 0x1p-1074, {0x3FFF - 1074, 0x8000000000000000}},
    {"largestDouble", DBL_MAX, {0x3FFF + 1023, 0xFFFFFFFFFFFFF800}},
    {"minusInfinity", -std::numeric_limits<double>::infinity(), {0xFFFF, 0x8000000000000000}},
    {"quietNan", std::numeric_limits<double>::quiet_NaN(), {0x7FFF, 0xC000000000000000}},
    {"smallestInt", std::numeric_limits<int>::min(), {0xC01E, 0x8000000000000000}},
    {"largestUnsigned", Extended(~std::uint64_t{0}), {0x3FFF + 63, 0xFFFFFFFFFFFFFFFF}},
};

void PrintTo(const EncodingCase& row, std::ostream* out) { *out << row.name; }

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, HoldsTheX87Fields) { EXPECT_EQ(bitsOf(GetParam().value), GetParam().x87); }

INSTANTIATE_TEST_SUITE_P(Values, EncodingTest, ::testing::ValuesIn(encodingCases),
                         testing::RowName());

TEST(Comparison, MinusZeroEqualsZeroAndNanNothing) {
    EXPECT_EQ(Extended(-0.0), Extended(0.0));
    EXPECT_FALSE(Extended(-0.0) < Extended(0.0));
    EXPECT_LT(-infinity, Extended::fromParts(true, 0, 1));
    EXPECT_LT(Extended::fromParts(false, 0, 1), Extended(0x1p-1074));
    EXPECT_FALSE(notANumber == notANumber);
    EXPECT_FALSE(notANumber < infinity || notANumber > -infinity);
}

TEST(CheckedOperation, UnderflowGivesZero) {
    const Extended product = extendedFrom("1e-4000") * extendedFrom("1e-4000");
    EXPECT_EQ(product, Extended(0)) << fullPrecision(product);
}

struct StoringCase {
    const char* name;
    Extended value;
    bool overflows;
};

// Half a unit in the last place of DBL_MAX is 2^970: below it the value rounds down to DBL_MAX;
// at it the tie goes to the even neighbour, which is 2^1024.
const StoringCase storingCases[] = {
    {"largestDouble", DBL_MAX, false},
    {"roundsDownToLargestDouble", Extended(DBL_MAX) + Extended(0x1p969), false},
    {"tieRoundsUpBeyondLargestDouble", Extended(DBL_MAX) + Extended(0x1p970), true},
    {"beyondDoubleRange", extendedFrom("1e309"), true},
    {"negativeBeyondDoubleRange", extendedFrom("-1e309"), true},
    {"extendedMaximum", extendedMax, true},
    {"subnormalIsSilent", extendedFrom("1e-320"), false},
    {"tooSmallIsSilent", extendedFrom("1e-400"), false},
};

class StoringTest : public ::testing::TestWithParam<StoringCase> {};

TEST_P(StoringTest, OverflowsOnlyBeyondTheLargestDouble) {
    const auto& row = GetParam();
    if (row.overflows) {
        EXPECT_THROW(roundToDouble(row.value), EOverflow) << fullPrecision(row.value);
    } else {
        EXPECT_NO_THROW(roundToDouble(row.value)) << fullPrecision(row.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, StoringTest, ::testing::ValuesIn(storingCases),
                         testing::RowName());

TEST(Storing, RoundsToNearestDouble) {
    EXPECT_EQ(roundToDouble(Extended(DBL_MAX) + Extended(0x1p969)), DBL_MAX);
    EXPECT_EQ(roundToDouble(extendedFrom("1e-400")), 0.0);
    EXPECT_EQ(roundToDouble(Extended(1.0) + Extended(0x1p-60)), 1.0);
    // Half the smallest subnormal double is a tie, which goes to the even neighbour, zero.
    EXPECT_EQ(roundToDouble(scaleByPowerOfTwo(Extended(1), -1075)), 0.0);
    EXPECT_EQ(roundToDouble(scaleByPowerOfTwo(Extended(0x1.0000000000001p0), -1075)), 0x1p-1074);
}

TEST(Trigonometry, SineAndCosineAreZeroFrom2To63) {
    for (const Extended& x : {Extended(0x1p63), Extended(-0x1p63), Extended(0x1p64), Extended(1e21),
                              extendedFrom("1e4000")}) {
        SCOPED_TRACE(fullPrecision(x));
        EXPECT_EQ(sin(x), Extended(0));
        EXPECT_EQ(cos(x), Extended(0));
    }
}

TEST(Trigonometry, SineAndCosineBelow2To63AreOrdinary) {
    // The extended value just below 2^63: 2^63 less one unit in its last place (2^-1 there).
    const Extended x = Extended(0x1p63) - Extended(0.5);
    EXPECT_NE(sin(x), Extended(0)) << fullPrecision(x);
    EXPECT_NE(cos(x), Extended(0)) << fullPrecision(x);
    EXPECT_EQ(cos(Extended(0.0)), Extended(1));
    EXPECT_NEAR(roundToDouble(sin(Extended(0.5))), 0.47942553860420301, 1e-16);
}

// arcsin(1) and arccos(-1) come from the arc tangent, so they give the extended pi, which the
// stored pi lies below.
TEST(Trigonometry, ArcFunctionsReachTheExtendedPi) {
    // pi to 64 bits, as the x87 unit's arc tangent of 0 and -1 gives it.
    const Extended extendedPi = scaleByPowerOfTwo(Extended(std::uint64_t{0xC90FDAA22168C235}), -62);
    const Extended pi = extendedFrom("3.14159265358979323846264338327950288");
    EXPECT_EQ(arccos(Extended(-1.0)), extendedPi);
    EXPECT_NEAR(roundToDouble(arccos(Extended(-1.0)) - pi), 0.0, 1e-18);
    EXPECT_NEAR(roundToDouble(arcsin(Extended(1.0)) - scaleByPowerOfTwo(pi, -1)), 0.0, 1e-18);
    EXPECT_EQ(arccos(Extended(1.0)), Extended(0));
    EXPECT_GT(arccos(Extended(-1.0)), Extended(storedPi));
}

TEST(Trigonometry, ArcSineKeepsTheSign) {
    EXPECT_NEAR(roundToDouble(arcsin(Extended(-0.5))), -0.52359877559829887, 1e-15);
    EXPECT_NEAR(roundToDouble(arccos(Extended(0.5))), 1.0471975511965976, 1e-15);
}

// Scaling moves the exponent alone: a zero stays the zero it was, its sign included.
TEST(Scaling, KeepsTheSignOfZero) {
    for (const int exponent : {-20000, -1, 0, 1, 20000}) {
        SCOPED_TRACE(exponent);
        EXPECT_EQ(bitsOf(scaleByPowerOfTwo(Extended(-0.0), exponent)), (Bits{0x8000, 0}));
        EXPECT_EQ(bitsOf(scaleByPowerOfTwo(Extended(0.0), exponent)), (Bits{0x0000, 0}));
    }
}

TEST(StoredPi, HasItsBitPattern) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(storedPi), 0x400921FB54442D11u);
}

}  // namespace
}  // namespace motrel
