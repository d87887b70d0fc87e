// The x87 computations, operation for operation as the program made them with `long double`.
#include "x87_reference.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "motrel/blowdown.h"
#include "motrel/errors.h"
#include "motrel/extended.h"
#include "motrel/geometric_compression.h"
#include "motrel/intake_timing.h"
#include "motrel/piston_position.h"
#include "motrel/port_angles.h"
#include "motrel/port_raise.h"
#include "motrel/port_timing.h"
#include "motrel/port_width.h"
#include "motrel/speed.h"
#include "motrel/swept_volume.h"
#include "motrel/trapped_compression.h"
#include "motrel/tuned_pipe.h"
#include "motrel/tyre.h"

namespace motrel::x87_reference {

namespace {

// Checked long double arithmetic: the fault at the operation that makes it.
class X87 {
public:
    // The constructors are implicit so that in expressions such as X87(S) * S only the first
    // operand needs wrapping. Every later operand converts and each step rounds in long double, so
    // the bracketing of each formula below fixes the order of roundings.
    X87(long double v) : value_(v) {}  // NOLINT: implicit by design
    X87(double v) : value_(v) {}       // NOLINT
    X87(int v) : value_(v) {}          // NOLINT
    long double value() const { return value_; }

    // Each operator passes its long double result through checked, so an overflow or NaN throws at
    // the very operation that produced it rather than surfacing later.
    friend X87 operator+(X87 a, X87 b) { return checked(a.value_ + b.value_); }
    friend X87 operator-(X87 a, X87 b) { return checked(a.value_ - b.value_); }
    friend X87 operator*(X87 a, X87 b) { return checked(a.value_ * b.value_); }
    // The divisor is tested before dividing: 0/0 and NaN/0 throw EInvalidOp, and any other
    // dividend over zero throws EZeroDivide. For example 1/0 gives EZeroDivide. -0.0L compares
    // equal to 0.0L, so a negative zero divisor is caught as well.
    friend X87 operator/(X87 a, X87 b) {
        if (b.value_ == 0.0L) {
            if (a.value_ == 0.0L || std::isnan(a.value_)) throw EInvalidOp();
            throw EZeroDivide();
        }
        return checked(a.value_ / b.value_);
    }

    // Finite results pass; NaN throws EInvalidOp; an infinity of either sign throws EOverflow.
    static X87 checked(long double r) {
        if (std::isfinite(r)) return X87(r);
        if (std::isnan(r)) throw EInvalidOp();
        throw EOverflow();
    }

private:
    long double value_;
};

// An argument whose magnitude is at or above this limit makes sin and cos below return 0 without
// calling the library.
constexpr long double trigLimit = 9223372036854775808.0L;  // 2^63

// comparing is switched by compareTranscendentals. differed latches true once any compared result
// disagrees and stays set until takeTranscendentalDifference reads and clears it. Both are
// namespace-scope state shared by every call.
bool comparing = false;
bool differed = false;

// Converts the same argument to Extended so that motrel's own transcendental functions can be run
// beside the library's.
Extended software(long double x) { return toExtended(x); }

// Notes when the x87 library's result is not the software format's.
long double compared(long double x87, const Extended& softwareResult) {
    // Only sets the flag: the library result is returned unchanged, so turning comparison on never
    // changes what the reference computes.
    if (comparing && softwareResult != toExtended(x87)) differed = true;
    return x87;
}

X87 sqrt(X87 x) {
    // -0.0L is not below zero, so it passes to std::sqrt; only strictly negative values throw.
    if (x.value() < 0.0L) throw EInvalidOp();
    return X87::checked(std::sqrt(x.value()));
}
X87 sin(X87 x) {
    // When comparing, motrel::sin is evaluated on the same argument as well, but the long double
    // library value is what is checked and returned.
    if (std::fabs(x.value()) >= trigLimit) return X87(0.0L);
    const long double r = std::sin(x.value());
    return X87::checked(comparing ? compared(r, motrel::sin(software(x.value()))) : r);
}
X87 cos(X87 x) {
    if (std::fabs(x.value()) >= trigLimit) return X87(0.0L);
    const long double r = std::cos(x.value());
    return X87::checked(comparing ? compared(r, motrel::cos(software(x.value()))) : r);
}
X87 atan2(X87 y, X87 x) {
    // The comparison runs before checked, so a disagreement is recorded even when the result then
    // throws for being NaN.
    const long double r = std::atan2(y.value(), x.value());
    if (comparing) compared(r, motrel::atan2(software(y.value()), software(x.value())));
    return X87::checked(r);
}
// Both go through atan2 with sqrt(1 - x*x). For |x| > 1 the radicand is negative and sqrt throws
// EInvalidOp, as the test with X just below -1 expects. At x = -1, arccos is atan2(0, -1), the
// library's pi.
X87 arcsin(X87 x) { return atan2(x, sqrt(X87(1) - x * x)); }
X87 arccos(X87 x) { return atan2(sqrt(X87(1) - x * x), x); }

// Holds 10^0 to 10^27, built by repeated multiplication at compile time. With a 64-bit significand
// each entry is exact, since 10^27 = 2^27 * 5^27 and 5^27 is about 7.5e18, below 2^63.
constexpr std::array<long double, 28> exactPowersOfTen = [] {
    std::array<long double, 28> p{};
    long double v = 1.0L;
    for (auto& e : p) {
        e = v;
        v *= 10.0L;
    }
    return p;
}();

// Holds 10^(2^k) for k = 0 to 12, that is 10, 10^2, 10^4 up to 10^4096, built by squaring. Entries
// past the exact range carry rounding from each squaring.
const std::array<long double, 13> binaryPowersOfTen = [] {
    std::array<long double, 13> p{};
    long double v = 10.0L;
    for (auto& e : p) {
        e = v;
        v *= v;
    }
    return p;
}();

// A magnitude below 28 takes one multiply or divide by an exact power. Larger magnitudes walk the
// bits of n from the lowest and apply 10^(2^k) for each set bit. For example, exponent -40 gives n
// = 0b101000, so the value is divided by 10^8 and then by 10^32. The 0UL - cast negates in
// unsigned arithmetic, so LONG_MIN needs no signed negation.
long double scaleByPowerOfTen(long double value, long exponent) {
    const bool shrink = exponent < 0;
    unsigned long n =
        shrink ? 0UL - static_cast<unsigned long>(exponent) : static_cast<unsigned long>(exponent);
    if (n < exactPowersOfTen.size()) {
        return shrink ? value / exactPowersOfTen[n] : value * exactPowersOfTen[n];
    }
    // The loop stops early once value is infinite or zero, since further factors cannot change it.
    // A set bit at k >= 13 (n >= 8192) returns 0 or HUGE_VALL directly.
    for (std::size_t k = 0; n != 0 && std::isfinite(value) && value != 0.0L; ++k, n >>= 1) {
        if ((n & 1U) == 0) continue;
        if (k >= binaryPowersOfTen.size()) return shrink ? 0.0L : HUGE_VALL;
        value = shrink ? value / binaryPowersOfTen[k] : value * binaryPowersOfTen[k];
    }
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The x87 format's ten bytes in memory: the significand, then sign and biased exponent.
constexpr std::size_t significandBytes = 8;

// On x87 builds the first 8 bytes are the significand, explicit integer bit included, and the next
// 2 hold the sign in the top bit and the 15-bit biased exponent. These are handed to
// Extended::fromParts as stored. Elsewhere the long double goes through double, so the Extended
// carries only a double's precision.
Extended toExtended(long double x) {
    if constexpr (isX87) {
        unsigned char bytes[sizeof x];
        std::memcpy(bytes, &x, sizeof x);
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&significand, bytes, significandBytes);
        std::memcpy(&signAndExponent, bytes + significandBytes, sizeof signAndExponent);
        return Extended::fromParts((signAndExponent & 0x8000) != 0,
                                   static_cast<std::uint16_t>(signAndExponent & 0x7FFF),
                                   significand);
    } else {
        return Extended(static_cast<double>(x));
    }
}

// Packs in the reverse order of toExtended. The padding bytes past the ten used ones are left
// zero. Elsewhere the value is rounded to double by roundToDouble, which throws on NaN or
// overflow.
long double toLongDouble(const Extended& x) {
    if constexpr (isX87) {
        const std::uint64_t significand = x.significand();
        const auto signAndExponent =
            static_cast<std::uint16_t>((x.isNegative() ? 0x8000 : 0) | x.biasedExponent());
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &significand, significandBytes);
        std::memcpy(bytes + significandBytes, &signAndExponent, sizeof signAndExponent);
        long double result = 0;
        std::memcpy(&result, bytes, sizeof result);
        return result;
    } else {
        return roundToDouble(x);
    }
}

void compareTranscendentals(bool on) { comparing = on; }

// Returns the flag and clears it in one step, so each call reports only the differences noted
// since the previous call.
bool takeTranscendentalDifference() { return std::exchange(differed, false); }

// The accepted form is spaces, an optional sign, digits, an optional separator with fraction
// digits, an optional E exponent, then spaces; anything else throws EConvertError carrying the
// text. For example, "12,5" with separator ',' gives digits 125 and 1 fraction digit, so the scale
// is -1 and the result is 125 / 10 = 12.5.
long double readNumber(std::string_view text, char separator) {
    const auto noNumber = [&] { return EConvertError(std::string(text)); };
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::uint64_t integerDigits = 0;
    int integerDigitCount = 0;
    long double extendedDigits = 0.0L;
    bool inExtended = false;
    bool tookSomething = false;
    long fractionDigits = 0;
    const auto takeDigit = [&](char c) {
        const auto digit = static_cast<unsigned>(c - '0');
        // The first 19 digits accumulate exactly in the uint64, since 10^19 - 1 is below 2^64;
        // leading zeros count toward the 19. From the 20th digit on, the value moves to long
        // double and each further digit is a rounded multiply-add.
        if (!inExtended && integerDigitCount < 19) {
            integerDigits = integerDigits * 10U + digit;
            ++integerDigitCount;
            return;
        }
        if (!inExtended) {
            extendedDigits = static_cast<long double>(integerDigits);
            inExtended = true;
        }
        extendedDigits = extendedDigits * 10.0L + static_cast<long double>(digit);
    };

    for (; i < end && isDigit(text[i]); ++i) {
        takeDigit(text[i]);
        tookSomething = true;
    }
    if (i < end && text[i] == separator) {
        ++i;
        // The separator alone counts as taking something, so text such as "," reads as 0.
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
        // An E with no digits leaves the exponent 0, so "1E" reads as 1. Reading stops once the
        // exponent reaches 500: "1E5000" stops at 500 with a '0' left, which then fails the end
        // check and throws. "1E4999" is read whole and later overflows.
        for (; i < end && isDigit(text[i]) && exponent < 500; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }

    while (i < end && text[i] == ' ') ++i;
    if (i != end) throw noNumber();

    long double value = inExtended ? extendedDigits : static_cast<long double>(integerDigits);
    // A zero digit run times a power of ten beyond the range is 0 times infinity: invalid.
    const long scale = exponent - fractionDigits;
    value =
        value != 0.0L ? scaleByPowerOfTen(value, scale) : value * scaleByPowerOfTen(1.0L, scale);
    // A nonzero value scaled past the range becomes infinite and throws here, while one scaled
    // below it comes back as 0 and is returned.
    if (!std::isfinite(value)) throw noNumber();
    return negative ? -value : value;
}

double roundToDouble(long double x) {
    // NaN throws EInvalidOp. A long double beyond the double range, or an infinite one, becomes
    // infinite in the cast and throws EOverflow.
    if (std::isnan(x)) throw EInvalidOp();
    const auto d = static_cast<double>(x);
    if (std::isinf(d)) throw EOverflow();
    return d;
}

long double roadSpeed(double N, double F, double R, double G, double C) {
    // V = 3NCF / (50RG). The other three functions are the same relation solved for N, F and R,
    // each evaluated left to right from an X87 constant so every step rounds in long double.
    return (((X87(3) * N) * C * F) / ((X87(50) * R) * G)).value();
}
long double engineSpeed(double V, double F, double R, double G, double C) {
    return (((X87(50) * V) * R * G) / ((X87(3) * C) * F)).value();
}
long double frontSprocket(double V, double N, double R, double G, double C) {
    return (((X87(50) * V) * R * G) / ((X87(3) * C) * N)).value();
}
long double rearSprocket(double V, double N, double F, double G, double C) {
    return (((X87(3) * N) * C * F) / ((X87(50) * V) * G)).value();
}

// The law of cosines with crank radius S/2 and pin distance p = S/2 + L + D - H gives cos = (p^2 +
// S^2/4 - L^2) / (pS). The result is 360 minus twice the angle in degrees. With the test's 39, 1,
// 38, 85: p = 66, the numerator is 4356 - 6864 = -2508 and pS = 2508, so the cosine is exactly -1.
long double portTiming(double H, double D, double S, double L) {
    const X87 radiusTerm = (X87(S) * S) * 0.25 - X87(L) * L;
    const X87 pinDistance = ((X87(0.5) * S + L) + D) - H;
    const X87 cosOpening = (pinDistance * pinDistance + radiusTerm) / (pinDistance * S);
    const X87 openingAngle = arccos(cosOpening);
    return (X87(360) - openingAngle * (X87(360) / storedPi)).value();
}

long double portHeight(double T, double D, double S, double L) {
    // The inverse of portTiming: the crank angle is 180 - T/2 degrees. The height is S/2 + L + D -
    // cS/2 - (1/2)sqrt(4L^2 + c^2 S^2 - S^2).
    const X87 openingAngle = (X87(-0.5) * T + 180) * (X87(storedPi) / 180);
    const X87 c = cos(openingAngle);
    const X87 crankPinDepth = ((X87(0.5) * S + L) + D) - c * (X87(0.5) * S);
    const X87 sineTerm = (c * c) * (X87(S) * S) - X87(S) * S;
    return (crankPinDepth - X87(0.5) * sqrt((X87(L) * L) * 4 + sineTerm)).value();
}

long double intakeTiming(double I, double P, double D, double S, double L) {
    const X87 radiusTerm = (X87(S) * S) * 0.25 - X87(L) * L;
    const X87 pinDistance = (((X87(L) + P) + X87(0.5) * S) + D) - I;
    const X87 cosClosing = (pinDistance * pinDistance + radiusTerm) / (pinDistance * S);
    const X87 closingAngle = arccos(cosClosing);
    return (closingAngle * (X87(360) / storedPi)).value();
}

namespace {
// closingCosine is the cosine of T/2 degrees. sineTerm is c^2 S^2 - S^2, which is -S^2 sin^2.
// rodSpan is half the square root of 4L^2 plus that term. All three fix their operand grouping so
// that intakeHeight and pistonLength round alike.
X87 closingCosine(double T) { return cos(((X87(storedPi) / 180) * 0.5) * T); }
X87 sineTerm(X87 c, double S) { return (c * c) * (X87(S) * S) - X87(S) * S; }
X87 rodSpan(X87 w, double L) { return X87(0.5) * sqrt((X87(L) * L) * 4 + w); }
}  // namespace

long double intakeHeight(double T, double P, double D, double S, double L) {
    const X87 c = closingCosine(T);
    const X87 crankPinDepth = (((X87(P) + L) + X87(0.5) * S) + D) - c * (X87(0.5) * S);
    return (crankPinDepth - rodSpan(sineTerm(c, S), L)).value();
}

// The same relation as intakeHeight, solved for P instead of I.
long double pistonLength(double T, double I, double D, double S, double L) {
    const X87 c = closingCosine(T);
    const X87 heightLessCrank = c * (X87(0.5) * S) + (((X87(I) - L) - X87(0.5) * S) - D);
    return (rodSpan(sineTerm(c, S), L) + heightLessCrank).value();
}

// M / B is used directly as an angle in radians.
long double actualWidth(double M, double B) { return (sin(X87(M) / B) * B).value(); }

// The half angle is arcsin(W/B). The scale pi*B*180/pi is formed in three rounded steps, so it
// need not equal B. At W = B, arcsin is atan2(1, 0), so the result is about pi B / 2. For B =
// 1.1e308 the intermediate pi*B exceeds the double maximum but stays inside the extended range.
long double portMapWidth(double W, double B) {
    const X87 halfAngle = arcsin(X87(W) / B);
    X87 scale = X87(storedPi) * B;
    scale = scale * 180;
    scale = scale / storedPi;
    return ((halfAngle * scale) / 180).value();
}

// What no engine has: the same limits as the library's, checked on the quantities as read.
namespace {
void requireEngine(bool holds) {
    // Every rejected input is reported as EInvalidOp.
    if (!holds) throw EInvalidOp();
}
// S must be positive and the rod at least half the stroke. A NaN fails the comparisons and throws.
void requireCrank(long double S, long double L) { requireEngine(S > 0.0L && L >= S / 2.0L); }
// Both ends are inclusive; NaN is never a timing.
bool isTiming(long double T) { return T >= 0.0L && T <= 360.0L; }
}  // namespace

// The drop from the top is r + L - cr minus the rod span. At A = 180, c = -1, giving 2r + L - L =
// S.
long double pistonDrop(double A, double S, double L) {
    requireCrank(S, L);
    const X87 c = cos(X87(A) * (X87(storedPi) / 180));
    const X87 r = X87(0.5) * S;
    const X87 sineTerm = (c * c) * (X87(S) * S) - X87(S) * S;
    return (((r + L) - c * r) - X87(0.5) * sqrt((X87(L) * L) * 4 + sineTerm)).value();
}

// The law-of-cosines inverse of pistonDrop. X = S gives a cosine of exactly -1, as in the test
// with 54.5, 54.5, 110.
long double crankAngle(double X, double S, double L) {
    requireCrank(S, L);
    requireEngine(X >= 0 && X <= S);
    const X87 radiusTerm = (X87(S) * S) * 0.25 - X87(L) * L;
    const X87 pinDistance = (X87(0.5) * S + L) - X;
    const X87 c = (pinDistance * pinDistance + radiusTerm) / (pinDistance * S);
    return (arccos(c) * (X87(180) / storedPi)).value();
}

long double blowdown(double E, double T) {
    requireEngine(isTiming(E) && isTiming(T));
    return ((X87(E) - T) * 0.5).value();
}

long double transferTiming(double E, double B) {
    requireEngine(isTiming(E));
    // The timing is validated only after it is computed. For example, E = 190 with B = 10 gives
    // 170, while B = 100 gives -10 and throws.
    const long double timing = (X87(E) - X87(B) * 2).value();
    requireEngine(isTiming(timing));
    return timing;
}

namespace {
X87 quarterPi() { return X87(storedPi) * 0.25; }
// pi/4 B^2 travel / 1000 cc.
X87 swept(double B, X87 travel) { return ((quarterPi() * (X87(B) * B)) * travel) / 1000; }
}  // namespace

long double trappedRatio(double B, double D, double H, double V) {
    requireEngine(B > 0 && H > D && V > 0);
    // The ratio is (swept volume over H - D plus V) / V. trappedHeadVolume and exhaustHeight below
    // solve the same relation for V and for H.
    return ((swept(B, X87(H) - D) + V) / V).value();
}

long double trappedHeadVolume(double B, double D, double H, double R) {
    requireEngine(B > 0 && H > D && R > 1);
    return (swept(B, X87(H) - D) / (X87(R) - 1)).value();
}

long double exhaustHeight(double B, double D, double V, double R) {
    requireEngine(B > 0 && V > 0 && R > 1);
    const X87 area = quarterPi() * (X87(B) * B);
    return (((X87(V) * (X87(R) - 1)) * 1000) / area + D).value();
}

long double geometricRatio(double B, double S, double V) {
    requireEngine(B > 0 && S > 0 && V > 0);
    return ((swept(B, S) + V) / V).value();
}

long double geometricHeadVolume(double B, double S, double R) {
    requireEngine(B > 0 && S > 0 && R > 1);
    return (swept(B, S) / (X87(R) - 1)).value();
}

// N = 0 passes the check, and the division by 3N then throws EZeroDivide. tunedRpm does the same
// for L = 0.
long double tunedLength(double T, double N, double C) {
    requireEngine(T > 0 && T <= 360 && C > 0 && N >= 0);
    return (((X87(C) * T) * 250) / (X87(N) * 3)).value();
}

long double tunedRpm(double T, double C, double L) {
    requireEngine(T > 0 && T <= 360 && C > 0 && L >= 0);
    return (((X87(C) * T) * 250) / (X87(L) * 3)).value();
}

long double tyreCircumference(double W, double A, double R) {
    requireEngine(W > 0 && A > 0 && R > 0);
    // R is multiplied by 254 and then divided by 10, each step rounded in that order, rather than
    // multiplied by a single inexact constant.
    return ((((X87(R) * 254) / 10) + ((X87(W) * A) / 50)) * storedPi).value();
}

long double sweptVolume(double B, double S) {
    requireEngine(B > 0 && S > 0);
    return swept(B, S).value();
}

long double sweptStroke(double B, double V) {
    requireEngine(B > 0 && V > 0);
    return ((X87(V) * 1000) / (quarterPi() * (X87(B) * B))).value();
}

long double sweptBore(double S, double V) {
    requireEngine(S > 0 && V > 0);
    // The bore is sqrt(V*1000 / S / (pi/4)), divided in that order.
    return sqrt(((X87(V) * 1000) / S) / quarterPi()).value();
}

long double fromDeadCentre(double T) {
    requireEngine(isTiming(T));
    return (X87(T) * 0.5).value();
}

long double timingFromDeadCentre(double A) {
    // The doubled angle is checked afterwards, so A = 181 gives 362 and throws.
    const long double timing = (X87(A) * 2).value();
    requireEngine(isTiming(timing));
    return timing;
}

long double portRaise(double H, double Ht) {
    requireEngine(H > 0 && Ht > 0);
    // Only the inputs must be positive; the raise itself may come out negative.
    return (X87(H) - Ht).value();
}

long double targetHeight(double H, double R) {
    requireEngine(H > 0);
    const long double target = (X87(H) - R).value();
    // The target must remain above zero, so R >= H throws.
    requireEngine(target > 0.0L);
    return target;
}

// Each page's selectors, in its testing order, with the page's field indices.
namespace {

using Q = std::span<const double>;
namespace sp = speed;
namespace pt = port_timing;
namespace it = intake_timing;
namespace pw = port_width;

// Each entry pairs the page field it computes with a lambda that reads the other quantities by
// that page's field indices. The span passed in must reach the largest index used.
constexpr std::array<Computation, 4> speedComputations = {{
    {sp::V, [](Q q) { return roadSpeed(q[sp::N], q[sp::F], q[sp::R], q[sp::G], q[sp::C]); }},
    {sp::N, [](Q q) { return engineSpeed(q[sp::V], q[sp::F], q[sp::R], q[sp::G], q[sp::C]); }},
    {sp::F, [](Q q) { return frontSprocket(q[sp::V], q[sp::N], q[sp::R], q[sp::G], q[sp::C]); }},
    {sp::R, [](Q q) { return rearSprocket(q[sp::V], q[sp::N], q[sp::F], q[sp::G], q[sp::C]); }},
}};

constexpr std::array<Computation, 2> portTimingComputations = {{
    {pt::T, [](Q q) { return portTiming(q[pt::H], q[pt::D], q[pt::S], q[pt::L]); }},
    {pt::H, [](Q q) { return portHeight(q[pt::T], q[pt::D], q[pt::S], q[pt::L]); }},
}};

constexpr std::array<Computation, 3> intakeTimingComputations = {{
    {it::T, [](Q q) { return intakeTiming(q[it::I], q[it::P], q[it::D], q[it::S], q[it::L]); }},
    {it::I, [](Q q) { return intakeHeight(q[it::T], q[it::P], q[it::D], q[it::S], q[it::L]); }},
    {it::P, [](Q q) { return pistonLength(q[it::T], q[it::I], q[it::D], q[it::S], q[it::L]); }},
}};

constexpr std::array<Computation, 2> portWidthComputations = {{
    {pw::W, [](Q q) { return actualWidth(q[pw::M], q[pw::B]); }},
    {pw::M, [](Q q) { return portMapWidth(q[pw::W], q[pw::B]); }},
}};

namespace pp = motrel::piston_position;
namespace bd = motrel::blowdown;
namespace tc = motrel::trapped_compression;
namespace gc = motrel::geometric_compression;
namespace tp = motrel::tuned_pipe;
namespace ty = motrel::tyre;
namespace sv = motrel::swept_volume;
namespace pa = motrel::port_angles;
namespace pr = motrel::port_raise;

constexpr std::array<Computation, 2> pistonPositionComputations = {{
    {pp::A, [](Q q) { return crankAngle(q[pp::X], q[pp::S], q[pp::L]); }},
    {pp::X, [](Q q) { return pistonDrop(q[pp::A], q[pp::S], q[pp::L]); }},
}};

constexpr std::array<Computation, 2> blowdownComputations = {{
    {bd::B, [](Q q) { return blowdown(q[bd::E], q[bd::T]); }},
    {bd::T, [](Q q) { return transferTiming(q[bd::E], q[bd::B]); }},
}};

constexpr std::array<Computation, 3> trappedCompressionComputations = {{
    {tc::R, [](Q q) { return trappedRatio(q[tc::B], q[tc::D], q[tc::H], q[tc::V]); }},
    {tc::V, [](Q q) { return trappedHeadVolume(q[tc::B], q[tc::D], q[tc::H], q[tc::R]); }},
    {tc::H, [](Q q) { return exhaustHeight(q[tc::B], q[tc::D], q[tc::V], q[tc::R]); }},
}};

constexpr std::array<Computation, 2> geometricCompressionComputations = {{
    {gc::R, [](Q q) { return geometricRatio(q[gc::B], q[gc::S], q[gc::V]); }},
    {gc::V, [](Q q) { return geometricHeadVolume(q[gc::B], q[gc::S], q[gc::R]); }},
}};

constexpr std::array<Computation, 2> tunedPipeComputations = {{
    {tp::L, [](Q q) { return tunedLength(q[tp::T], q[tp::N], q[tp::C]); }},
    {tp::N, [](Q q) { return tunedRpm(q[tp::T], q[tp::C], q[tp::L]); }},
}};

constexpr std::array<Computation, 1> tyreComputations = {{
    {ty::C, [](Q q) { return tyreCircumference(q[ty::W], q[ty::A], q[ty::R]); }},
}};

constexpr std::array<Computation, 3> sweptVolumeComputations = {{
    {sv::V, [](Q q) { return sweptVolume(q[sv::B], q[sv::S]); }},
    {sv::S, [](Q q) { return sweptStroke(q[sv::B], q[sv::V]); }},
    {sv::B, [](Q q) { return sweptBore(q[sv::S], q[sv::V]); }},
}};

constexpr std::array<Computation, 2> portAnglesComputations = {{
    {pa::A, [](Q q) { return fromDeadCentre(q[pa::T]); }},
    {pa::T, [](Q q) { return timingFromDeadCentre(q[pa::A]); }},
}};

constexpr std::array<Computation, 2> portRaiseComputations = {{
    {pr::R, [](Q q) { return portRaise(q[pr::H], q[pr::Ht]); }},
    {pr::Ht, [](Q q) { return targetHeight(q[pr::H], q[pr::R]); }},
}};

}  // namespace

// Names are matched exactly. An unknown name gives an empty span. The returned spans view
// namespace-scope arrays, so they stay valid for the whole run.
std::span<const Computation> computations(std::string_view calculatorName) {
    if (calculatorName == "speed") return speedComputations;
    if (calculatorName == "portTiming") return portTimingComputations;
    if (calculatorName == "intakeTiming") return intakeTimingComputations;
    if (calculatorName == "portWidth") return portWidthComputations;
    if (calculatorName == "pistonPosition") return pistonPositionComputations;
    if (calculatorName == "blowdown") return blowdownComputations;
    if (calculatorName == "trappedCompression") return trappedCompressionComputations;
    if (calculatorName == "geometricCompression") return geometricCompressionComputations;
    if (calculatorName == "tunedPipe") return tunedPipeComputations;
    if (calculatorName == "tyre") return tyreComputations;
    if (calculatorName == "sweptVolume") return sweptVolumeComputations;
    if (calculatorName == "portAngles") return portAnglesComputations;
    if (calculatorName == "portRaise") return portRaiseComputations;
    return {};
}

}  // namespace motrel::x87_reference
