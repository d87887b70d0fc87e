// Actual (chord) width of a port against its width along the wall on an unrolled port map
// (arc), on the bore's circle: W = B sin(M / B), M = B arcsin(W / B).
#pragma once

#include <array>

#include "motrel/calculator.h"
#include "motrel/cylinder_fields.h"

namespace motrel::port_width {

enum Field : std::size_t { W, M, B, fieldCount };

// Actual width from port-map width M and bore B.
Extended actualWidth(double M, double B);
// Port-map width from actual width W and bore B.
Extended portMapWidth(double W, double B);

inline constexpr std::string_view name = "portWidth";
inline constexpr std::string_view caption = " Port width ";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    {"actualWidth",
     "Actual width:      ",
     "mm",
     "",
     "Actual width of the port opening in mm.           ",
     {10, 35}},
    {"portMapWidth",
     "Port-map width: ",
     "mm",
     "",
     "The width of the port measured on the port-map diagram in millimeters.       ",
     {10, 40}},
    cylinder_fields::bore,
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::port_width
