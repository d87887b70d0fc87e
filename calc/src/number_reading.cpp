// Field text -> number.
#include <array>
#include <cstdint>
#include <string>

#include "motrel/errors.h"
#include "motrel/extended.h"
#include "motrel/number_text.h"

namespace motrel {

namespace {

constexpr int exponentLimit = 500;  // exponent digits are taken while the exponent is below this

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 .. 10^27 are exact in the 64-bit significand (5^27 < 2^63).
const std::array<Extended, 28>& exactPowersOfTen() {
    static const std::array<Extended, 28> p = [] {
        std::array<Extended, 28> powers{};
        Extended v = 1;
        for (auto& e : powers) {
            e = v;
            v = v * 10;
        }
        return powers;
    }();
    return p;
}

// 10^(2^k), k = 0 .. 12; 10^4096 is the largest that fits the extended range.
const std::array<Extended, 13>& binaryPowersOfTen() {
    static const std::array<Extended, 13> p = [] {
        std::array<Extended, 13> powers{};
        Extended v = 10;
        for (auto& e : powers) {
            e = v;
            if (&e != &powers.back()) v = v * v;
        }
        return powers;
    }();
    return p;
}

// value * 10^exponent. Within the exact table this is one correctly rounded operation; beyond
// it the factor is applied by binary powers, growing or shrinking monotonically so that no
// intermediate leaves the range before the result does. EOverflow when the result does.
Extended scaleByPowerOfTen(Extended value, long exponent) {
    const bool shrink = exponent < 0;
    unsigned long n =
        shrink ? 0UL - static_cast<unsigned long>(exponent) : static_cast<unsigned long>(exponent);
    const auto& exact = exactPowersOfTen();
    if (n < exact.size()) return shrink ? value / exact[n] : value * exact[n];
    const auto& binary = binaryPowersOfTen();
    for (std::size_t k = 0; n != 0 && !value.isZero(); ++k, n >>= 1) {
        if ((n & 1U) == 0) continue;
        if (k >= binary.size()) {
            // A factor of 10^8192 or more: the result is out of range either way.
            if (shrink) return Extended(0);
            throw EOverflow();
        }
        value = shrink ? value / binary[k] : value * binary[k];
    }
    return value;
}

}  // namespace

Extended readNumber(std::string_view text, char separator) {
    const auto noNumber = [&] { return EConvertError(std::string(text)); };
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // Digits are accumulated as value * 10 + digit. A 64-bit integer holds the first 19 exactly,
    // as the extended format would; later ones continue in extended precision.
    std::uint64_t integerDigits = 0;
    int integerDigitCount = 0;
    Extended extendedDigits;
    bool inExtended = false;
    bool tookSomething = false;
    long fractionDigits = 0;
    const auto takeDigit = [&](char c) {
        const auto digit = static_cast<unsigned>(c - '0');
        if (!inExtended && integerDigitCount < 19) {
            integerDigits = integerDigits * 10U + digit;
            ++integerDigitCount;
            return;
        }
        if (!inExtended) {
            extendedDigits = Extended(integerDigits);
            inExtended = true;
        }
        extendedDigits = extendedDigits * 10 + static_cast<int>(digit);
    };

    for (; i < end && isDigit(text[i]); ++i) {
        takeDigit(text[i]);
        tookSomething = true;
    }
    if (i < end && text[i] == separator) {
        ++i;
        tookSomething = true;
        for (; i < end && isDigit(text[i]); ++i) {
            takeDigit(text[i]);
            ++fractionDigits;
        }
    }
    if (!tookSomething) throw noNumber();

    long exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        for (; i < end && isDigit(text[i]) && exponent < exponentLimit; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }

    while (i < end && text[i] == ' ') ++i;
    if (i != end) throw noNumber();

    Extended value = inExtended ? extendedDigits : Extended(integerDigits);
    // The conversion runs with every fault masked: leaving the range makes no number, and so
    // does a zero digit run times a power of ten beyond the range, 0 times infinity.
    try {
        const long scale = exponent - fractionDigits;
        value = value.isZero() ? value * scaleByPowerOfTen(Extended(1), scale)
                               : scaleByPowerOfTen(value, scale);
    } catch (const EOverflow&) {
        throw noNumber();
    }
    return negative ? -value : value;
}

char decimalSeparatorFrom(std::string_view platformSeparator) {
    return platformSeparator.size() == 1 ? platformSeparator.front() : '.';
}

}  // namespace motrel
