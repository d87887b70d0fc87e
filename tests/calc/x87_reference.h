// The calculations as the program computed them with the x87 unit's `long double`, before the
// extended format moved into software: the reference the differential test compares against.
// Meaningful only where `long double` is the x87 80-bit format (`isX87`).
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

#include "motrel/extended.h"

namespace motrel::x87_reference {

inline constexpr bool isX87 = std::numeric_limits<long double>::digits == 64 &&
                              std::numeric_limits<long double>::max_exponent == 16384;

// Bit for bit between the two, where `long double` is the x87 format; elsewhere through double.
Extended toExtended(long double x);
long double toLongDouble(const Extended& x);

// When on, every sine, cosine and arc tangent of the x87 library is compared with the software
// extended format's for the same argument. Off by default, so that benchmarks time the x87
// computation alone.
void compareTranscendentals(bool on);
// Whether one of them returned another last bit since the last call; clears the record.
bool takeTranscendentalDifference();

// Field text -> number, or EConvertError; the extended value is not yet stored.
long double readNumber(std::string_view text, char separator);

// Rounds to a double as storing a quantity does; EOverflow beyond the double range.
double roundToDouble(long double x);

// The computations of the calculators, each raising EInvalidOp, EZeroDivide or EOverflow.
long double roadSpeed(double N, double F, double R, double G, double C);
long double engineSpeed(double V, double F, double R, double G, double C);
long double frontSprocket(double V, double N, double R, double G, double C);
long double rearSprocket(double V, double N, double F, double G, double C);
long double portTiming(double H, double D, double S, double L);
long double portHeight(double T, double D, double S, double L);
long double intakeTiming(double I, double P, double D, double S, double L);
long double intakeHeight(double T, double P, double D, double S, double L);
long double pistonLength(double T, double I, double D, double S, double L);
long double actualWidth(double M, double B);
long double portMapWidth(double W, double B);
long double pistonDrop(double A, double S, double L);
long double crankAngle(double X, double S, double L);
long double blowdown(double E, double T);
long double transferTiming(double E, double B);
long double trappedRatio(double B, double D, double H, double V);
long double trappedHeadVolume(double B, double D, double H, double R);
long double exhaustHeight(double B, double D, double V, double R);
long double geometricRatio(double B, double S, double V);
long double geometricHeadVolume(double B, double S, double R);
long double tunedLength(double T, double N, double C);
long double tunedRpm(double T, double C, double L);
long double tyreCircumference(double W, double A, double R);
long double sweptVolume(double B, double S);
long double sweptStroke(double B, double V);
long double sweptBore(double S, double V);
long double fromDeadCentre(double T);
long double timingFromDeadCentre(double A);
long double portRaise(double H, double Ht);
long double targetHeight(double H, double R);

// The x87 computation of one selector: the field it writes, and its value from the page's
// quantities in reading order.
struct Computation {
    std::size_t target;
    long double (*compute)(std::span<const double> quantities);
};

// The computations of the calculator of that name, one per selector in the page's testing
// order; empty for a calculator the reference does not know.
std::span<const Computation> computations(std::string_view calculatorName);

}  // namespace motrel::x87_reference
