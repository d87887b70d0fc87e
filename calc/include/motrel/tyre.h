// Circumference of a tyre from the size on its wall, "120/90-18": width W in mm, aspect ratio A
// (the sidewall height in % of the width) and rim R in inches. The unloaded rolling diameter is
// the rim's 25.4 R mm plus two sidewalls, so C = pi (25.4 R + 2 W A / 100) mm. The tyre under
// load rolls on a slightly smaller circle.
//
// EInvalidOp for a width, aspect ratio or rim of 0 or below.
#pragma once

#include <array>

#include "motrel/calculator.h"

namespace motrel::tyre {

// Width, aspect ratio, rim, circumference.
enum Field : std::size_t { W, A, R, C, fieldCount };

// Circumference in mm.
Extended circumference(double W, double A, double R);

inline constexpr std::string_view name = "tyre";
inline constexpr std::string_view caption = "Tyre";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    {"width", "Width:", "mm", "80", "Width of the tyre in mm, as written on its wall.", {50, 140}},
    {"aspectRatio",
     "Aspect ratio:",
     "%",
     "90",
     "Sidewall height in percent of the width; 100 for a size in inches.",
     {60, 100}},
    {"rim", "Rim:", "in", "17", "Rim diameter in inches.", {10, 19}},
    {"circumference",
     "Circum:",
     "mm",
     "",
     "Circumference of the unloaded tyre in mm.",
     {1200, 2200}},
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::tyre
