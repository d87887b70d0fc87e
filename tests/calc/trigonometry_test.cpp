// Sine and cosine, bit for bit: the fixed-point evaluation against Boost's at 128 bits over
// the angles the program forms, a random sample of its range and the range's edges; beside the
// multiples of pi/4, where Boost's 128 bits of pi fall short, against 256 bits. The table of
// steps it starts from against 256 bits too.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "motrel/extended.h"
#include "trigonometry_evaluations.h"
#include "trigonometry_reference.h"

namespace motrel {
namespace {

using testing::bitsOf;
using testing::fullPrecision;

// The sine and cosine that the library's must give.
struct Reference {
    Extended (*sine)(const Extended&);
    Extended (*cosine)(const Extended&);
};

constexpr Reference wide{trigonometry::wideSine, trigonometry::wideCosine};
constexpr Reference correctlyRounded{trigonometry_reference::sine, trigonometry_reference::cosine};

// x and the extended values `below` units in the last place below it to `above` units above,
// all in x's binade.
void addNeighbourhood(std::vector<Extended>& arguments, const Extended& x, int below, int above) {
    for (int i = -below; i <= above; ++i) {
        const std::uint64_t significand = x.significand() + static_cast<std::uint64_t>(i);
        arguments.push_back(Extended::fromParts(x.isNegative(), x.biasedExponent(), significand));
    }
}

// 2^exponent and the two values above it, and the two below, in the binade below.
void addPowerOfTwo(std::vector<Extended>& arguments, int exponent, int sign) {
    const Extended power = scaleByPowerOfTwo(Extended(sign), exponent);
    addNeighbourhood(arguments, power, 0, 2);
    const Extended largestBelow = Extended::fromParts(
        power.isNegative(), static_cast<std::uint16_t>(power.biasedExponent() - 1),
        ~std::uint64_t{0});
    addNeighbourhood(arguments, largestBelow, 1, 0);
}

// As the pages turn degrees into radians: degrees * (pi / 180), with the program's pi.
std::vector<Extended> everyHundredthOfADegree() {
    const Extended perDegree = Extended(storedPi) / 180;
    std::vector<Extended> arguments;
    for (int hundredths = -72000; hundredths <= 72000; ++hundredths) {
        if (hundredths != 0) arguments.push_back(Extended(hundredths / 100.0) * perDegree);
    }
    return arguments;
}

// Uniform in the exponent, so that each binade of the range counts alike.
std::vector<Extended> randomAcrossTheRange() {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> exponent(-20, 9);
    std::vector<Extended> arguments;
    for (int i = 0; i < 60'000; ++i) {
        const std::uint64_t bits = random();
        arguments.push_back(Extended::fromParts(
            (bits & 1) != 0, static_cast<std::uint16_t>(exponent(random) + Extended::exponentBias),
            random() | std::uint64_t{1} << 63));
    }
    return arguments;
}

std::vector<Extended> edgesOfTheRange() {
    std::vector<Extended> arguments;
    for (const int sign : {1, -1}) {
        addPowerOfTwo(arguments, -20, sign);
        addPowerOfTwo(arguments, 10, sign);
        // Just beyond 2^10, beside 653 pi/2, Boost's 128 bits get the cosine's last bit wrong;
        // out there its answer stays as it always was.
        addNeighbourhood(arguments, trigonometry_reference::nearestToQuarterPiTimes(1306) * sign, 2,
                         2);
    }
    return arguments;
}

// The result is small beside the multiples of pi/2, so these need the 256-bit reference.
std::vector<Extended> besideMultiplesOfQuarterPi() {
    std::vector<Extended> arguments;
    for (const int sign : {1, -1}) {
        for (int k = 1; k <= 16; ++k) {
            addNeighbourhood(arguments, trigonometry_reference::nearestToQuarterPiTimes(k) * sign,
                             2, 2);
        }
        // The last multiple of pi/2 below 2^10, where Boost's answer is off too.
        addNeighbourhood(arguments, trigonometry_reference::nearestToQuarterPiTimes(1302) * sign, 2,
                         2);
    }
    return arguments;
}

// Just below 2^-7 the significand of d is nearly all ones, and at these three arguments the
// middle partial products of d times the sine's series tail overflow 128 bits.
std::vector<Extended> whereTheMiddleProductsCarry() {
    std::vector<Extended> arguments;
    for (const std::uint64_t significand :
         {0xFFFFD464A5B95B10, 0xFFFFDEE720DE9B29, 0xFFFFEE25EB3E13EC}) {
        arguments.push_back(Extended::fromParts(false, Extended::exponentBias - 8, significand));
    }
    return arguments;
}

struct ArgumentsCase {
    const char* name;
    std::vector<Extended> (*arguments)();
    Reference reference;
};

void PrintTo(const ArgumentsCase& row, std::ostream* out) { *out << row.name; }

class SineAndCosineTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(SineAndCosineTest, GiveTheReferenceBitForBit) {
    const ArgumentsCase& row = GetParam();
    int mismatches = 0;
    std::ostringstream firstFew;
    const auto check = [&](const char* function, const Extended& x, const Extended& result,
                           const Extended& expected) {
        if (bitsOf(result) == bitsOf(expected)) return;
        if (++mismatches <= 5) {
            firstFew << function << '(' << fullPrecision(x) << ") = " << fullPrecision(result)
                     << ", expected " << fullPrecision(expected) << '\n';
        }
    };
    const std::vector<Extended> arguments = row.arguments();
    for (const Extended& x : arguments) {
        check("sin", x, sin(x), row.reference.sine(x));
        check("cos", x, cos(x), row.reference.cosine(x));
    }
    EXPECT_EQ(mismatches, 0) << "of " << 2 * arguments.size() << " results:\n" << firstFew.str();
}

const ArgumentsCase argumentsCases[] = {
    {"everyHundredthOfADegree", everyHundredthOfADegree, wide},
    {"randomAcrossTheRange", randomAcrossTheRange, wide},
    {"edgesOfTheRange", edgesOfTheRange, wide},
    {"besideMultiplesOfQuarterPi", besideMultiplesOfQuarterPi, correctlyRounded},
    {"whereTheMiddleProductsCarry", whereTheMiddleProductsCarry, wide},
};

INSTANTIATE_TEST_SUITE_P(Arguments, SineAndCosineTest, ::testing::ValuesIn(argumentsCases),
                         testing::RowName());

TEST(TrigonometrySteps, AreSineAndCosineOfMultiplesOfPiOver128) {
    for (int j = 1; j <= 32; ++j) {
        const trigonometry::SineAndCosine& step =
            trigonometry::steps[static_cast<std::size_t>(j - 1)];
        EXPECT_EQ((trigonometry_reference::Fraction{step.sine.high, step.sine.low}),
                  trigonometry_reference::sineOfStep(j))
            << "sine of step " << j;
        EXPECT_EQ((trigonometry_reference::Fraction{step.cosine.high, step.cosine.low}),
                  trigonometry_reference::cosineOfStep(j))
            << "cosine of step " << j;
    }
}

}  // namespace
}  // namespace motrel
