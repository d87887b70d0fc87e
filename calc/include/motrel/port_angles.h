// A port's opening and closing crank angles from its timing. A port opens and closes
// symmetrically about a dead centre: an exhaust or transfer port about BDC, a piston-controlled
// intake about TDC. It opens A = T / 2 degrees before that dead centre and closes A after it,
// as tuners write an exhaust timing of 180: "opens 90 BBDC, closes 90 ABDC".
//
// EInvalidOp for a timing below 0 or above 360 degrees, given or computed.
#pragma once

#include <array>

#include "motrel/calculator.h"

namespace motrel::port_angles {

// Timing, angle from the dead centre.
enum Field : std::size_t { T, A, fieldCount };

// Crank angle in degrees from the port's opening to its dead centre, from its timing T.
Extended fromDeadCentre(double T);
// Timing in degrees of a port that opens A degrees before its dead centre.
Extended timing(double A);

inline constexpr std::string_view name = "portAngles";
inline constexpr std::string_view caption = "Port angles";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    {"timing",
     "Timing:",
     "deg.",
     "180",
     "Port timing in degrees of the crankshaft, the crank angle the port is open.",
     {110, 200}},
    {"fromDeadCentre",
     "From dead centre:",
     "deg.",
     "",
     "Crank angle in degrees from the port's opening to BDC, or TDC for an intake, and from "
     "there to its closing.",
     {55, 100}},
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::port_angles
