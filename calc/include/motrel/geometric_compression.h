// Geometric compression ratio: the whole cylinder volume over the head volume, with the swept
// volume Vs = pi/4 B^2 S / 1000 cc: R = (Vs + Vc) / Vc. Bore and stroke in mm, the head volume
// in cc.
//
// EInvalidOp for what no engine has: a bore, stroke or head volume of 0 or below, a ratio of 1
// or below.
#pragma once

#include <array>

#include "motrel/calculator.h"
#include "motrel/cylinder_fields.h"

namespace motrel::geometric_compression {

// Bore, stroke, head volume, geometric ratio.
enum Field : std::size_t { B, S, V, R, fieldCount };

// Geometric ratio R (to 1) from bore B, stroke S and head volume V.
Extended geometricRatio(double B, double S, double V);
// Head volume in cc that gives the geometric ratio R.
Extended headVolume(double B, double S, double R);

inline constexpr std::string_view name = "geometricCompression";
inline constexpr std::string_view caption = "Geometric compression";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    cylinder_fields::bore.startingWith("40"),
    cylinder_fields::stroke,
    cylinder_fields::headVolume,
    {"geometricRatio",
     "Geometric ratio:",
     ":1",
     "",
     "Compression ratio over the whole stroke.",
     {9, 16}},
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::geometric_compression
