// The piston's drop below its TDC position against the crank angle after TDC, by the
// slider-crank geometry of the Transfer / Exhaust page with crank radius r = S/2 and rod L, and
// no cylinder offset:  x(phi) = r + L - r cos phi - sqrt(L^2 - r^2 sin^2 phi). Lengths in any
// one unit, the angle in degrees.
//
// EInvalidOp for a crank no engine has: a stroke of 0 or below, or a rod shorter than the crank
// throw S/2; and for a drop below 0 or beyond the stroke. The angle comes back from the drop by
// the arc cosine, in [0, 180]. Nothing is clamped: a drop of 0 or of the whole stroke may fail
// by the rounding of the terms, as a port height of deck or deck plus stroke may on the
// Transfer / Exhaust page.
#pragma once

#include <array>

#include "motrel/calculator.h"
#include "motrel/cylinder_fields.h"

namespace motrel::piston_position {

// Stroke, rod, crank angle, drop.
enum Field : std::size_t { S, L, A, X, fieldCount };

// Drop below the TDC position at crank angle A degrees after TDC.
Extended pistonDrop(double A, double S, double L);
// Crank angle in degrees after TDC, from 0 to 180, at which the piston has dropped X.
Extended crankAngle(double X, double S, double L);

inline constexpr std::string_view name = "pistonPosition";
inline constexpr std::string_view caption = "Piston position";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    cylinder_fields::stroke,
    cylinder_fields::connectingRod.keyed("rod"),
    {"crankAngle", "Crank angle:", "deg.", "", "Crank angle after TDC in degrees.", {0, 180}},
    {"pistonDrop",
     "Piston drop:",
     "mm",
     "",
     "Distance of the piston top edge below its position at TDC in mm.",
     {0, 50}},
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::piston_position
