// Trapped compression ratio: compression counted from the exhaust port's closing, when the
// crown covers the port's top edge. From there to TDC the piston travels H - D, the exhaust
// height less the deck, and sweeps Vt = pi/4 B^2 (H - D) / 1000 cc above the head volume Vc:
// R = (Vt + Vc) / Vc. Bore, deck and height in mm, the head volume in cc.
//
// EInvalidOp for what no engine has: a bore or head volume of 0 or below, an exhaust port
// whose top edge is not below the crown at TDC (H <= D: it never closes), a ratio of 1 or below.
#pragma once

#include <array>

#include "motrel/calculator.h"
#include "motrel/cylinder_fields.h"

namespace motrel::trapped_compression {

// Bore, deck, exhaust height, head volume, trapped ratio.
enum Field : std::size_t { B, D, H, V, R, fieldCount };

// Trapped ratio R (to 1) from bore B, deck D, exhaust height H and head volume V.
Extended trappedRatio(double B, double D, double H, double V);
// Head volume in cc that gives the trapped ratio R.
Extended headVolume(double B, double D, double H, double R);
// Exhaust height in mm that gives the trapped ratio R with head volume V.
Extended exhaustHeight(double B, double D, double V, double R);

inline constexpr std::string_view name = "trappedCompression";
inline constexpr std::string_view caption = "Trapped compression";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    cylinder_fields::bore.startingWith("40"),
    cylinder_fields::deck.startingWith("1"),
    {"exhaustHeight",
     "Exhaust height:",
     "mm",
     "22",
     "Distance between exhaust port top edge and cylinder top edge in mm.",
     {15, 30}},
    cylinder_fields::headVolume,
    {"trappedRatio",
     "Trapped ratio:",
     ":1",
     "",
     "Compression ratio counted from the closing of the exhaust port.",
     {6, 10}},
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::trapped_compression
