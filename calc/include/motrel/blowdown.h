// Blowdown: the crank angle from the exhaust port's opening to the transfer ports' opening,
// B = (Te - Tt) / 2 degrees, as both ports open and close symmetrically about BDC.
//
// EInvalidOp for a timing below 0 or above 360 degrees, given or computed. A transfer timing
// longer than the exhaust's gives a negative blowdown: the transfers open first.
#pragma once

#include <array>

#include "motrel/calculator.h"
#include "motrel/cylinder_fields.h"

namespace motrel::blowdown {

// Exhaust timing, transfer timing, blowdown.
enum Field : std::size_t { E, T, B, fieldCount };

// Blowdown in degrees from the exhaust timing E and the transfer timing T.
Extended blowdown(double E, double T);
// Transfer timing in degrees from the exhaust timing E and the blowdown B.
Extended transferTiming(double E, double B);

inline constexpr std::string_view name = "blowdown";
inline constexpr std::string_view caption = "Blowdown";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    cylinder_fields::exhaustTiming,
    {"transferTiming",
     "Transfer timing:",
     "deg.",
     "124",
     "Transfer port timing in degrees of the crankshaft.",
     {115, 135}},
    {"blowdown",
     "Blowdown:",
     "deg.",
     "",
     "Crank angle from the exhaust opening to the transfer opening in degrees.",
     {20, 35}},
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::blowdown
