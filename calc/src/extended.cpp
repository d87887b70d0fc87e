// The x87 extended format's fields, and +, -, *, / and sqrt on them with integers: each forms
// the exact result, or enough of its bits and whether any are left, and rounds it once.
#include "motrel/extended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "extended_parts.h"
#include "uint128.h"

namespace motrel {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "quantities are IEEE 64-bit values");
static_assert(storedPi == 0x1.921FB54442D11p+1);  // the bits 400921FB54442D11

using namespace extended_parts;

namespace {

constexpr std::uint64_t quietNaN = integerBit | (integerBit >> 1);

enum class Kind { zero, finite, infinity, nan };

Kind kindOf(const Extended& x) {
    if (x.biasedExponent() == Extended::specialExponent) {
        return x.significand() == integerBit ? Kind::infinity : Kind::nan;
    }
    return x.isZero() ? Kind::zero : Kind::finite;
}

// +-magnitude * 2^unitExponent, which must lie in the normal range unless it is 0.
Extended exactly(bool negative, std::uint64_t magnitude, int unitExponent) {
    if (magnitude == 0) return signedZero(negative);
    const int shift = std::countl_zero(magnitude);
    return Extended::fromParts(
        negative, static_cast<std::uint16_t>(unitExponent + 63 - shift + bias), magnitude << shift);
}

Extended sum(const Extended& a, const Extended& b) {
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    if (ka == Kind::nan || kb == Kind::nan) throw EInvalidOp();
    if (ka == Kind::infinity || kb == Kind::infinity) {
        if (ka == kb && a.isNegative() != b.isNegative()) throw EInvalidOp();  // inf - inf
        throw EOverflow();
    }
    if (ka == Kind::zero && kb == Kind::zero) return signedZero(a.isNegative() && b.isNegative());
    if (ka == Kind::zero) return b;
    if (kb == Kind::zero) return a;

    Parts larger = partsOf(a);
    Parts smaller = partsOf(b);
    if (larger.exponent < smaller.exponent) std::swap(larger, smaller);
    // The significands with a free bit above for the carry and 63 below for the shifted one.
    const UInt128 x{larger.significand >> 1, larger.significand << 63};
    const UInt128 y = shiftRightJamming({smaller.significand >> 1, smaller.significand << 63},
                                        larger.exponent - smaller.exponent);
    bool negative = larger.negative;
    UInt128 total;
    if (larger.negative == smaller.negative) {
        total = add(x, y);
    } else if (less(x, y)) {
        total = subtract(y, x);
        negative = smaller.negative;
    } else {
        total = subtract(x, y);
        if (isZero(total)) return signedZero(false);  // x - x is +0
    }
    const int shift = countLeadingZeros(total);  // bit 127 of `total` has weight 2^(larger + 1)
    return rounded(negative, larger.exponent + 1 - shift, shiftLeft(total, shift), false);
}

// floor(a * 2^65 / b) for significands a and b, and whether a remainder is left: 65 or 66
// bits, one more than rounding needs. The bit for 2^65, then 64 from dividing the remainder,
// then the last one.
UInt128 quotientBits(std::uint64_t a, std::uint64_t b, bool& inexact) {
    const bool first = a >= b;
    std::uint64_t remainder = first ? a - b : a;
    const std::uint64_t middle = divide({remainder, 0}, b, remainder);
    const bool last = (remainder >> 63) != 0 || (remainder << 1) >= b;  // 2 * remainder >= b
    remainder = (remainder << 1) - (last ? b : 0);                      // modulo 2^64, exact
    inexact = remainder != 0;
    return {(first ? 2U : 0U) | (middle >> 63), (middle << 1) | (last ? 1U : 0U)};
}

// floor(sqrt(significand * 2^shift)), digit by digit, two bits of the radicand per bit of the
// root, and whether a remainder is left. With a shift of 66 or 67 the root has 65 or 66 bits.
UInt128 squareRootBits(std::uint64_t significand, int shift, bool& inexact) {
    const auto radicandBit = [&](int j) -> std::uint64_t {
        return j >= shift && j - shift < 64 ? (significand >> (j - shift)) & 1U : 0U;
    };
    UInt128 root;
    UInt128 remainder;
    for (int pair = 65; pair >= 0; --pair) {
        remainder = shiftLeft(remainder, 2);
        remainder.low |= (radicandBit(2 * pair + 1) << 1) | radicandBit(2 * pair);
        UInt128 trial = shiftLeft(root, 2);
        trial.low |= 1;
        root = shiftLeft(root, 1);
        if (!less(remainder, trial)) {
            remainder = subtract(remainder, trial);
            root.low |= 1;
        }
    }
    inexact = !isZero(remainder);
    return root;
}

}  // namespace

Extended::Extended(double v) {
    std::uint64_t bits = 0;  // std::memcpy, not std::bit_cast, which not every library has
    std::memcpy(&bits, &v, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        *this = fromParts(negative, specialExponent,
                          fraction == 0 ? integerBit : quietNaN | fraction << 11);
    } else if (exponent == 0) {  // zero or subnormal: fraction * 2^-1074
        *this = exactly(negative, fraction, -1074);
    } else {
        *this = exactly(negative, fraction | std::uint64_t{1} << 52, exponent - 1075);
    }
}

Extended::Extended(int v)
    : Extended(exactly(v < 0,
                       v < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(v))
                             : static_cast<std::uint64_t>(v),
                       0)) {}

Extended::Extended(std::uint64_t v) : Extended(exactly(false, v, 0)) {}

Extended Extended::fromParts(bool negative, std::uint16_t biasedExponent,
                             std::uint64_t significand) {
    const bool normal = biasedExponent != 0;
    if (biasedExponent > specialExponent || ((significand & integerBit) != 0) != normal) {
        biasedExponent = specialExponent;
        significand = quietNaN;
    }
    Extended x;
    x.signAndExponent_ = static_cast<std::uint16_t>((negative ? signBit : 0) | biasedExponent);
    x.significand_ = significand;
    return x;
}

Extended operator+(const Extended& a, const Extended& b) { return sum(a, b); }

Extended operator-(const Extended& a, const Extended& b) { return sum(a, -b); }

Extended operator-(const Extended& a) {
    return Extended::fromParts(!a.isNegative(), a.biasedExponent(), a.significand());
}

Extended operator*(const Extended& a, const Extended& b) {
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    if (ka == Kind::nan || kb == Kind::nan) throw EInvalidOp();
    if (ka == Kind::infinity || kb == Kind::infinity) {
        if (ka == Kind::zero || kb == Kind::zero) throw EInvalidOp();  // 0 * inf
        throw EOverflow();
    }
    const bool negative = a.isNegative() != b.isNegative();
    if (ka == Kind::zero || kb == Kind::zero) return signedZero(negative);

    const Parts x = partsOf(a);
    const Parts y = partsOf(b);
    // The significands' product lies in [2^126, 2^128).
    const UInt128 product = multiply(x.significand, y.significand);
    if ((product.high & integerBit) != 0) {
        return rounded(negative, x.exponent + y.exponent + 1, product, false);
    }
    return rounded(negative, x.exponent + y.exponent, shiftLeft(product, 1), false);
}

Extended operator/(const Extended& a, const Extended& b) {
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    if (kb == Kind::zero) {
        if (ka == Kind::zero) throw EInvalidOp();
        throw EZeroDivide();
    }
    if (ka == Kind::nan || kb == Kind::nan) throw EInvalidOp();
    if (ka == Kind::infinity) {
        if (kb == Kind::infinity) throw EInvalidOp();  // inf / inf
        throw EOverflow();
    }
    const bool negative = a.isNegative() != b.isNegative();
    if (ka == Kind::zero || kb == Kind::infinity) return signedZero(negative);

    const Parts x = partsOf(a);
    const Parts y = partsOf(b);
    bool inexact = false;
    const UInt128 quotient = quotientBits(x.significand, y.significand, inexact);
    // a / b = quotient * 2^(x - y - 65); the quotient's leading bit is bit 65 or bit 64.
    const int leading = 127 - countLeadingZeros(quotient);
    return rounded(negative, x.exponent - y.exponent - 65 + leading,
                   shiftLeft(quotient, 127 - leading), inexact);
}

bool operator==(const Extended& a, const Extended& b) {
    if (kindOf(a) == Kind::nan || kindOf(b) == Kind::nan) return false;
    if (a.isZero() && b.isZero()) return true;
    return a.isNegative() == b.isNegative() && a.biasedExponent() == b.biasedExponent() &&
           a.significand() == b.significand();
}

bool operator<(const Extended& a, const Extended& b) {
    if (kindOf(a) == Kind::nan || kindOf(b) == Kind::nan) return false;
    if (a.isZero() && b.isZero()) return false;
    if (a.isNegative() != b.isNegative()) return a.isNegative();
    // Magnitudes order as (biased exponent, significand) do, subnormals and infinity included.
    const auto magnitudeBelow = [](const Extended& x, const Extended& y) {
        return x.biasedExponent() < y.biasedExponent() ||
               (x.biasedExponent() == y.biasedExponent() && x.significand() < y.significand());
    };
    return a.isNegative() ? magnitudeBelow(b, a) : magnitudeBelow(a, b);
}

Extended sqrt(const Extended& x) {
    const Kind kind = kindOf(x);
    if (kind == Kind::nan) throw EInvalidOp();
    if (kind == Kind::zero) return x;  // keeps the sign of -0
    if (x.isNegative()) throw EInvalidOp();
    if (kind == Kind::infinity) throw EOverflow();

    const Parts parts = partsOf(x);
    // x = significand * 2^(exponent - 63 - shift) * 2^shift, the first power's exponent even.
    const int shift = 66 + ((parts.exponent - 129) & 1);
    bool inexact = false;
    const UInt128 root = squareRootBits(parts.significand, shift, inexact);
    const int leading = 127 - countLeadingZeros(root);
    return rounded(false, leading + (parts.exponent - 63 - shift) / 2,
                   shiftLeft(root, 127 - leading), inexact);
}

Extended scaleByPowerOfTwo(const Extended& x, int exponent) {
    const Kind kind = kindOf(x);
    if (kind == Kind::nan) throw EInvalidOp();
    if (kind == Kind::infinity) throw EOverflow();
    if (kind == Kind::zero) return x;
    const Parts parts = partsOf(x);
    // Beyond 2^17 either way the result is out of range whatever x is; clamping keeps the sum
    // of exponents from overflowing an int.
    const int scaled = parts.exponent + std::clamp(exponent, -(1 << 17), 1 << 17);
    return rounded(parts.negative, scaled, {parts.significand, 0}, false);
}

double roundToDouble(const Extended& x) {
    const Kind kind = kindOf(x);
    if (kind == Kind::nan) throw EInvalidOp();
    if (kind == Kind::infinity) throw EOverflow();
    if (kind == Kind::zero) return x.isNegative() ? -0.0 : 0.0;
    // |x| = significand * 2^(exponent - 63), with the significand in [2^63, 2^64).
    const Parts parts = partsOf(x);
    // A double keeps 53 bits, fewer below its smallest normal value, down to units of 2^-1074.
    const int unitExponent = std::max(parts.exponent - 52, -1074);
    const int dropped = unitExponent - (parts.exponent - 63);
    std::uint64_t kept = 0;
    if (dropped < 64) {
        kept = parts.significand >> dropped;
        const std::uint64_t rest = parts.significand & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    } else if (dropped == 64 && parts.significand > integerBit) {
        kept = 1;  // above half the smallest subnormal
    }
    const double magnitude = std::ldexp(static_cast<double>(kept), unitExponent);
    if (std::isinf(magnitude)) throw EOverflow();
    return parts.negative ? -magnitude : magnitude;
}

}  // namespace motrel
