// Swept volume: the volume the piston sweeps over its stroke, Vs = pi/4 B^2 S / 1000 cc with
// bore B and stroke S in mm. The stroke comes back as 1000 Vs / (pi/4 B^2), the bore by the
// square root, sqrt(1000 Vs / S / (pi/4)).
//
// EInvalidOp for what no engine has: a bore, stroke or swept volume of 0 or below.
#pragma once

#include <array>

#include "motrel/calculator.h"
#include "motrel/cylinder_fields.h"

namespace motrel::swept_volume {

// Bore, stroke, swept volume.
enum Field : std::size_t { B, S, V, fieldCount };

// Swept volume in cc from bore B and stroke S.
Extended sweptVolume(double B, double S);
// Stroke in mm that sweeps V cc in the bore B.
Extended stroke(double B, double V);
// Bore in mm that sweeps V cc over the stroke S.
Extended bore(double S, double V);

inline constexpr std::string_view name = "sweptVolume";
inline constexpr std::string_view caption = "Swept volume";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    cylinder_fields::bore.startingWith("40"),
    cylinder_fields::stroke,
    {"sweptVolume",
     "Swept volume:",
     "cc",
     "",
     "Volume the piston sweeps over its stroke in cc.",
     {40, 150}},
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::swept_volume
