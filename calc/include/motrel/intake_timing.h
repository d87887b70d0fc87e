// Piston-port intake timing against intake height and piston length. The skirt's lower edge
// opens the port around TDC: it closes at the crank angle phi0 and opens at -phi0, so the
// timing is T = 2 phi0 degrees. Lengths in any one unit.
#pragma once

#include <array>

#include "motrel/calculator.h"
#include "motrel/cylinder_fields.h"

namespace motrel::intake_timing {

enum Field : std::size_t { T, I, P, D, S, L, fieldCount };

// Timing in degrees from intake height I, piston length P, deck D, stroke S and rod length L.
Extended timing(double I, double P, double D, double S, double L);
// Intake height from timing T, piston length, deck, stroke and rod length.
Extended intakeHeight(double T, double P, double D, double S, double L);
// Piston length from timing T, intake height, deck, stroke and rod length.
Extended pistonLength(double T, double I, double D, double S, double L);

inline constexpr std::string_view name = "intakeTiming";
inline constexpr std::string_view caption = "   Intake   ";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    {"timing", "Timing:", "deg.  ", "", "Intake port timing in deg. of the cycle.  ", {100, 180}},
    {"intakeHeight",
     "Intake height",
     "mm",
     "",
     "Distance between port bottom and top of the cylinder.",
     {50, 80}},
    {"pistonLength",
     "Piston length",
     "mm",
     "",
     "Length of the piston skirt on intake side. ",
     {30, 50}},
    cylinder_fields::deck,
    cylinder_fields::stroke,
    cylinder_fields::connectingRod,
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::intake_timing
