// How far to move a port's edge for a target timing. Heights are measured down from the
// cylinder's top edge, so the edge moves R = H - Ht mm from its height H now to the target
// height Ht: a positive R raises it toward the cylinder's top edge, a negative R lowers it.
//
// EInvalidOp for a height of 0 or below, given or computed: no port's edge lies at or above
// the cylinder's top edge.
#pragma once

#include <array>

#include "motrel/calculator.h"

namespace motrel::port_raise {

// Port height now, target height, raise.
enum Field : std::size_t { H, Ht, R, fieldCount };

// Raise in mm from the port height H now to the target height Ht.
Extended raise(double H, double Ht);
// Target height in mm after raising the port height H by R.
Extended targetHeight(double H, double R);

inline constexpr std::string_view name = "portRaise";
inline constexpr std::string_view caption = "Port raise";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    {"portHeight",
     "Port height:",
     "mm",
     "22",
     "Distance between the port's edge as it is and the cylinder top edge in mm.",
     {10, 35}},
    {"targetHeight",
     "Target height:",
     "mm",
     "21",
     "Distance between the port's edge and the cylinder top edge for the target timing in mm.",
     {10, 35}},
    {"raise",
     "Raise:",
     "mm",
     "",
     "How far to raise the port's edge toward the cylinder top edge in mm; negative: lower it.",
     {-1, 3}},
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::port_raise
