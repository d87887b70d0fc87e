// Tuned length of an expansion chamber. The pressure wave leaves when the exhaust port opens
// and must be back while it is still open: it runs to the point of reflection and back, 2 L,
// in the T / (6 N) seconds the port is open at N rpm, so L = c T / (12 N) metres with the wave
// speed c in m/s; here in mm, L = 250 c T / (3 N).
//
// EInvalidOp for an exhaust timing of 0 or below or above 360 degrees, a wave speed of 0 or
// below, a negative rpm or length; an rpm or length of 0 divides by zero.
#pragma once

#include <array>

#include "motrel/calculator.h"
#include "motrel/cylinder_fields.h"
#include "motrel/speed.h"

namespace motrel::tuned_pipe {

// Exhaust timing, rpm, wave speed, tuned length.
enum Field : std::size_t { T, N, C, L, fieldCount };

// Tuned length in mm from the exhaust timing T in degrees, N rpm and the wave speed C in m/s.
Extended tunedLength(double T, double N, double C);
// The rpm at which the tuned length L in mm works, for the timing T and wave speed C.
Extended rpm(double T, double C, double L);

inline constexpr std::string_view name = "tunedPipe";
inline constexpr std::string_view caption = "Tuned pipe";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    cylinder_fields::exhaustTiming,
    speed::fields[speed::N].startingWith("9000"),
    {"waveSpeed",
     "Wave speed:",
     "m/s",
     "500",
     "Speed of the pressure wave in the hot exhaust gas in m/s, about 500.",
     {450, 560}},
    {"tunedLength",
     "Tuned length:",
     "mm",
     "",
     "Length from the exhaust port to the point of reflection in mm; the wave runs at about "
     "500 m/s.",
     {600, 1300}},
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::tuned_pipe
