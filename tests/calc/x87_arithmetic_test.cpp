// The software format's +, -, *, / and sqrt against the x87 unit's own, bit for bit, on random
// operands over the whole exponent range: subnormal operands, results that underflow into the
// subnormal range or to a signed zero, results at the edge of overflow, sums whose exponents lie
// up to 70 apart. Where `long double` is not the x87 format the test is skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <random>

#include "calc_test_support.h"
#include "x87_reference.h"

namespace motrel {
namespace {

namespace ref = x87_reference;
using testing::Bits;
using testing::bitsOf;
using testing::Fault;
using testing::faultOf;

constexpr int operandsPerOperation = 200'000;
constexpr int largestFiniteExponent = Extended::specialExponent - 1;

// What an operation gave: its fault, or else the bits of its result.
struct Outcome {
    Fault fault = Fault::none;
    Bits bits = {};
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    if (outcome.fault != Fault::none) {
        testing::PrintTo(outcome.fault, out);
    } else {
        testing::PrintTo(outcome.bits, out);
    }
}

// Random operands; every operand is drawn from one seeded generator, so a failure repeats.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    // Any finite value, now and then a zero; the biased exponent spread evenly over the range.
    Extended any() {
        if (random_() % 64 == 0) return Extended::fromParts(randomSign(), 0, 0);
        return withExponent(static_cast<int>(random_() % (largestFiniteExponent + 1)));
    }

    // A nonzero value with this biased exponent and a random significand: random bits, runs of
    // zeros or ones at its end, or nothing but the leading bit and one of the last four, which
    // make exact results, ties, carries and results just off a tie. Exponent 0 gives a
    // subnormal of random length.
    Extended withExponent(int biasedExponent) {
        std::uint64_t significand = random_();
        const auto run = static_cast<int>(random_() % 64);
        switch (random_() % 4) {
            case 0:
                significand &= ~((std::uint64_t{1} << run) - 1);
                break;
            case 1:
                significand |= (std::uint64_t{1} << run) - 1;
                break;
            case 2:
                significand = std::uint64_t{1} << 63 | std::uint64_t{1} << (run % 4);
                break;
            default:
                break;
        }
        if (biasedExponent == 0) {
            significand = (significand >> (1 + random_() % 63)) | 1;
        } else {
            significand |= std::uint64_t{1} << 63;
        }
        return Extended::fromParts(randomSign(), static_cast<std::uint16_t>(biasedExponent),
                                   significand);
    }

    // Half the time a random operand; else one with the exponent that brings the result of the
    // operation with `first` near the subnormal range (or below it, or to the overflow edge).
    // `sign` is +1 for a product, -1 for a quotient.
    Extended towardEdges(const Extended& first, int sign) {
        if (first.isZero() || random_() % 2 == 0) return nonzero();
        const int target = random_() % 4 == 0
                               ? largestFiniteExponent - static_cast<int>(random_() % 3)
                               : 1 - 66 + static_cast<int>(random_() % 70);  // 2^-16447 up
        const int exponent =
            sign * (target - static_cast<int>(first.biasedExponent())) + Extended::exponentBias;
        if (exponent < 1 || exponent > largestFiniteExponent) return nonzero();
        return withExponent(exponent);
    }

    // One whose exponent lies up to 70 below the first's (or a little above), either sign; half
    // the time 62 to 68 below, where the smaller operand reaches just into the rounding.
    Extended near(const Extended& first) {
        const int gap = random_() % 2 == 0 ? 62 + static_cast<int>(random_() % 7)
                                           : static_cast<int>(random_() % 74) - 3;
        const int exponent = static_cast<int>(first.biasedExponent()) - gap;
        if (exponent < 0 || exponent > largestFiniteExponent) return any();
        return withExponent(exponent);
    }

    Extended nonzero() {
        Extended x = any();
        while (x.isZero()) x = any();
        return x;
    }

private:
    bool randomSign() { return (random_() & 1) != 0; }

    std::mt19937_64 random_;
};

struct ArithmeticCase {
    const char* name;
    std::function<Extended(Operands&)> first;
    std::function<Extended(Operands&, const Extended&)> second;
    std::function<Extended(const Extended&, const Extended&)> software;
    std::function<long double(long double, long double)> x87;
};

const ArithmeticCase arithmeticCases[] = {
    {"sum", &Operands::any, &Operands::near,
     [](const Extended& a, const Extended& b) { return a + b; },
     [](long double a, long double b) { return a + b; }},
    {"difference", &Operands::any, &Operands::near,
     [](const Extended& a, const Extended& b) { return a - b; },
     [](long double a, long double b) { return a - b; }},
    {"product", &Operands::any,
     [](Operands& operands, const Extended& a) { return operands.towardEdges(a, 1); },
     [](const Extended& a, const Extended& b) { return a * b; },
     [](long double a, long double b) { return a * b; }},
    // The divisor is never zero: the x87 unit's masked quotient would be infinity, where the
    // program raised EZeroDivide.
    {"quotient", &Operands::any,
     [](Operands& operands, const Extended& a) { return operands.towardEdges(a, -1); },
     [](const Extended& a, const Extended& b) { return a / b; },
     [](long double a, long double b) { return a / b; }},
    {"squareRoot", &Operands::any, [](Operands&, const Extended&) { return Extended(0); },
     [](const Extended& a, const Extended&) { return sqrt(a); },
     [](long double a, long double) { return std::sqrt(a); }},
};

void PrintTo(const ArithmeticCase& row, std::ostream* out) { *out << row.name; }

Outcome x87Outcome(long double result) {
    if (std::isnan(result)) return {Fault::invalidOp};
    if (std::isinf(result)) return {Fault::overflow};
    return {Fault::none, bitsOf(ref::toExtended(result))};
}

class X87ArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(X87ArithmeticTest, GivesTheX87BitsOverTheWholeRange) {
    if (!ref::isX87) GTEST_SKIP() << "long double is not the x87 format here";
    const auto& row = GetParam();
    Operands operands(20260315);
    int mismatches = 0;
    for (int i = 0; i < operandsPerOperation && mismatches < 5; ++i) {
        const Extended a = row.first(operands);
        const Extended b = row.second(operands, a);
        Outcome software;
        software.fault = faultOf([&] { software.bits = bitsOf(row.software(a, b)); });
        const Outcome x87 = x87Outcome(row.x87(ref::toLongDouble(a), ref::toLongDouble(b)));
        if (software != x87) {
            ++mismatches;
            ADD_FAILURE() << "operands " << ::testing::PrintToString(bitsOf(a)) << " and "
                          << ::testing::PrintToString(bitsOf(b)) << ": software "
                          << ::testing::PrintToString(software) << ", x87 "
                          << ::testing::PrintToString(x87);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, X87ArithmeticTest, ::testing::ValuesIn(arithmeticCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
