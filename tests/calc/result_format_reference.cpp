/*
 * Writes a double the way the result format is expected to, without using the format under test.
 * eighteenDigits turns the magnitude into 18 significant digits with std::to_chars. referenceFixed
 * then rounds those digits to two decimals and trims zeros, and referenceGeneral rounds them to 15
 * digits in E notation. referenceText picks one of the two by the exponent. All rounding after
 * to_chars works on digit strings through increment, so no further floating-point arithmetic can
 * shift a result.
 */
#include "result_format_reference.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace motrel::testing {

namespace {

// A magnitude in decimal: value = 0.digits... scaled so that digits[0] has place value 10^exponent.
struct Decimal {
    std::string digits;  // 18 significant digits
    int exponent;
};

Decimal eighteenDigits(double magnitude) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17)
            .ptr;
    const std::string text(buffer, end);  // d.ddddddddddddddddde+XX
    const auto e = text.find('e');
    return {text.substr(0, 1) + text.substr(2, e - 2), std::stoi(text.substr(e + 1))};
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
    // Trailing nines turn to zeros until a digit can take the carry; if every digit was a nine, a
    // leading 1 is added, so "999" becomes "1000".
    auto i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
        digits = "1" + digits;
    } else {
        ++digits[i - 1];
    }
}

}  // namespace

// The sign is set aside and added back at the end, so rounding acts on the magnitude and ties go
// away from zero.
std::string referenceFixed(double value, char separator) {
    const Decimal d = eighteenDigits(std::fabs(value));
    std::string integerPart;
    std::string fraction;
    if (d.exponent >= 0) {
        integerPart = d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1);
        fraction = d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
    } else {
        // A negative exponent means the value is below 1, so -exponent-1 zeros come before the
        // digits: 0.05 has exponent -2 and gives the fraction "05000…".
        fraction = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    // From exponent 16 on, fewer than three fraction digits are left; padding to three keeps
    // fraction[2] readable.
    fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');
    std::string cents = integerPart + fraction.substr(0, 2);
    // Only the third decimal decides, and 5 rounds up, so an exact tie such as 0.125 gives "13".
    if (fraction[2] >= '5') increment(cents);

    std::string whole = cents.substr(0, cents.size() - 2);
    std::string decimals = cents.substr(cents.size() - 2);
    whole.erase(0, whole.find_first_not_of('0') == std::string::npos
                       ? whole.size()
                       : whole.find_first_not_of('0'));
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    // A value that rounds to nothing shows as empty only when it is zero or below 10^-3, where the
    // exponent is -4 or less: 0.0007 gives "", 0.001 gives ",00". Neither text carries a sign.
    if (whole.empty() && decimals.empty()) {
        if (value == 0 || d.exponent < -3) return "";
        return std::string(1, separator) + "00";
    }
    std::string text = value < 0 ? "-" : "";
    text += whole;
    if (!decimals.empty()) text += separator + decimals;
    return text;
}

std::optional<std::string> referenceGeneral(double value, char separator) {
    const Decimal d = eighteenDigits(std::fabs(value));
    // Digits 16 to 18 of exactly "500" would be a tie for the second rounding, which the reference
    // does not decide.
    if (d.digits.substr(15) == "500") return std::nullopt;
    std::string digits = d.digits.substr(0, 15);
    int exponent = d.exponent;
    if (d.digits[15] >= '5') {
        increment(digits);
        // A carry past 15 digits, as with fifteen nines, leaves a trailing zero to drop, and the
        // value moves up one power of ten.
        if (digits.size() > 15) {
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = value < 0 ? "-" : "";
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += separator + digits.substr(1);
    return text + "E" + std::to_string(exponent);
}

std::optional<std::string> referenceText(double value, char separator) {
    // The switch is made on the 18-digit exponent, so a value just below 1E18 whose 18 digits
    // round up to 1E18 is written in general notation.
    if (value != 0 && eighteenDigits(std::fabs(value)).exponent >= 18) {
        return referenceGeneral(value, separator);
    }
    return referenceFixed(value, separator);
}

}  // namespace motrel::testing
