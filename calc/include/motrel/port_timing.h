// Transfer / exhaust port timing against port height, by the slider-crank geometry.
// The port opens at the crank angle phi0 (from TDC) where the crown uncovers its top edge and
// closes at 360 - phi0, so the timing is T = 360 - 2 phi0 degrees. Lengths in any one unit.
#pragma once

#include <array>

#include "motrel/calculator.h"
#include "motrel/cylinder_fields.h"

namespace motrel::port_timing {

enum Field : std::size_t { T, H, D, S, L, fieldCount };

// Timing in degrees from port height H, deck D, stroke S and rod length L.
Extended timing(double H, double D, double S, double L);
// Port height from timing T in degrees, deck, stroke and rod length.
Extended portHeight(double T, double D, double S, double L);

inline constexpr std::string_view name = "portTiming";
inline constexpr std::string_view caption = " Transfer / Exhaust ";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    {"timing",
     "Timing:",
     "deg.  ",
     "",
     "Transfer / exhaust port timing in degrees of the crankshaft.",
     {110, 200}},
    {"portHeight",
     "Port height:",
     "mm",
     "",
     "Distance between port top edge and cylinder top edge in mm.   ",
     {10, 35}},
    cylinder_fields::deck,
    cylinder_fields::stroke,
    cylinder_fields::connectingRod,
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::port_timing
