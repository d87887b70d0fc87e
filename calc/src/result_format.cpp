// Number -> field text, with the pattern "#.##".
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "motrel/number_text.h"

namespace motrel {

namespace {

constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
    std::array<std::uint64_t, 20> p{};
    std::uint64_t v = 1;
    for (auto& e : p) {
        e = v;
        v *= 10;
    }
    return p;
}();

// A nonzero finite value taken to 18 significant digits: |value| = digits * 10^(exponent - 17),
// with digits in [10^17, 10^18).
struct Decimal18 {
    std::uint64_t digits;
    int exponent;  // decimal exponent of the leading digit
};

// A nonnegative integer held exactly in base 10^9, lowest limb first. Large enough for every
// double's exact decimal expansion: m * 5^1074 with m < 2^53 has fewer than 770 digits.
class DecimalInteger {
public:
    explicit DecimalInteger(std::uint64_t value) {
        for (; value != 0; value /= limbBase)
            limbs_[size_++] = static_cast<std::uint32_t>(value % limbBase);
    }

    // factor below 2^32, so that limb * factor + carry stays below 2^64.
    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % limbBase);
            carry = product / limbBase;
        }
        for (; carry != 0; carry /= limbBase)
            limbs_[size_++] = static_cast<std::uint32_t>(carry % limbBase);
    }

    // Its decimal digits, most significant first, without leading zeros.
    std::string digits() const {
        std::string text = std::to_string(limbs_[size_ - 1]);
        for (std::size_t i = size_ - 1; i-- > 0;) {
            const std::string limb = std::to_string(limbs_[i]);
            text.append(9 - limb.size(), '0');
            text += limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t limbBase = 1'000'000'000;
    std::array<std::uint32_t, 96> limbs_{};
    std::size_t size_ = 0;
};

// Rounded correctly from the exact decimal expansion of the binary value, ties to even, as
// std::to_chars with a precision of 17 in scientific notation does; written out here because
// not every standard library has that overload.
Decimal18 toDecimal18(double magnitude) {
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);           // in [0.5, 1)
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));  // exact
    binaryExponent -= 53;
    while (binaryExponent < 0 && significand % 2 == 0) {
        significand /= 2;
        ++binaryExponent;
    }

    // magnitude = significand * 2^e = (significand * 5^-e) * 10^e for e < 0.
    DecimalInteger exact(significand);
    int decimalShift = 0;
    if (binaryExponent >= 0) {
        for (int left = binaryExponent; left > 0; left -= 29)
            exact.multiply(1U << std::min(left, 29));
    } else {
        decimalShift = binaryExponent;
        int left = -binaryExponent;
        for (; left >= 13; left -= 13) exact.multiply(1'220'703'125U);  // 5^13
        std::uint32_t rest = 1;
        for (; left > 0; --left) rest *= 5;
        exact.multiply(rest);
    }

    const std::string all = exact.digits();
    Decimal18 d{0, static_cast<int>(all.size()) - 1 + decimalShift};
    for (std::size_t i = 0; i < 18; ++i)
        d.digits = d.digits * 10 + (i < all.size() ? static_cast<std::uint64_t>(all[i] - '0') : 0);
    if (all.size() > 18) {
        const char next = all[18];
        const bool beyondHalf = all.find_first_not_of('0', 19) != std::string::npos;
        if (next > '5' || (next == '5' && (beyondHalf || d.digits % 2 == 1))) ++d.digits;
        if (d.digits == powersOfTen[18]) {
            d.digits = powersOfTen[17];
            ++d.exponent;
        }
    }
    return d;
}

// Drops the last `drop` (> 0) digits of `digits`, rounding half away from zero.
std::uint64_t dropDigitsRoundingHalfUp(std::uint64_t digits, int drop) {
    if (drop > 19) return 0;
    const std::uint64_t unit = powersOfTen[static_cast<std::size_t>(drop)];
    return digits / unit + (digits % unit >= unit / 2 ? 1 : 0);
}

void appendDigits(std::string& out, std::uint64_t n) {
    std::array<char, 20> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    out.append(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

// General notation for magnitudes from 1E18 on: 15 significant digits, no trailing zeros.
std::string formatGeneral(bool negative, Decimal18 d, char separator) {
    std::uint64_t digits = dropDigitsRoundingHalfUp(d.digits, 3);
    int exponent = d.exponent;
    if (digits == powersOfTen[15]) {
        digits = powersOfTen[14];
        ++exponent;
    }
    std::array<char, 16> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), digits).ptr;
    const char* last = end;
    while (last > text.data() + 1 && last[-1] == '0') --last;

    std::string out;
    if (negative) out += '-';
    out += text[0];
    if (last > text.data() + 1) {
        out += separator;
        out.append(text.data() + 1, static_cast<std::size_t>(last - (text.data() + 1)));
    }
    out += 'E';
    appendDigits(out, static_cast<std::uint64_t>(exponent));
    return out;
}

}  // namespace

std::string formatResult(double value, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0) return {};

    const bool negative = std::signbit(value);
    const Decimal18 d = toDecimal18(std::fabs(value));
    if (d.exponent >= 18) return formatGeneral(negative, d, separator);

    if (d.exponent < -3) return {};  // below 0.001

    // The 18-digit value rounded to hundredths, half away from zero.
    const int places = 17 - d.exponent;  // decimals held by the 18 digits
    std::uint64_t integerPart = 0;
    unsigned fraction = 0;
    if (places <= 2) {
        const std::uint64_t unit = powersOfTen[static_cast<std::size_t>(places)];
        integerPart = d.digits / unit;
        fraction = static_cast<unsigned>((d.digits % unit) * powersOfTen[2 - places]);
    } else {
        const std::uint64_t hundredths = dropDigitsRoundingHalfUp(d.digits, places - 2);
        integerPart = hundredths / 100;
        fraction = static_cast<unsigned>(hundredths % 100);
    }
    if (integerPart == 0 && fraction == 0) return std::string(1, separator) + "00";

    std::string out;
    if (negative) out += '-';
    if (integerPart != 0) appendDigits(out, integerPart);
    if (fraction != 0) {
        out += separator;
        out += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
    }
    return out;
}

}  // namespace motrel
