// Road speed against engine speed through the gearing: crankshaft -> internal gear ratio ->
// front sprocket -> chain -> rear sprocket -> tyre.  V = 3 N C F / (50 R G), with V in km/h,
// N in rpm, C in metres (60 min/h over 1000 m/km is the exact 3/50).
#pragma once

#include <array>

#include "motrel/calculator.h"

namespace motrel::speed {

// Field indices, in reading order.
enum Field : std::size_t { V, N, F, R, G, C, fieldCount };

Extended roadSpeed(double N, double F, double R, double G, double C);
Extended engineSpeed(double V, double F, double R, double G, double C);
Extended frontSprocket(double V, double N, double R, double G, double C);
Extended rearSprocket(double V, double N, double F, double G, double C);

inline constexpr std::string_view name = "speed";
inline constexpr std::string_view caption = "   Speed , RPM  ";

inline constexpr std::array<FieldInfo, fieldCount> fields{{
    {"speed", "Speed:   ", "km/h", "", "Speed of the bike in km per hour. ", {20, 120}},
    {"rpm", "RPM:   ", "rpm", "", "Crankshaft revolutions per minute.         ", {4000, 14000}},
    {"frontSprocket",
     "Front sprkt: ",
     "tooth ",
     "10",
     "Number of teeth of the front sprocket. ",
     {10, 18}},
    {"rearSprocket",
     "Rear sprkt:    ",
     "tooth ",
     "44",
     "Number of teeth of the rear sprocket.    ",
     {30, 55}},
    {"gearRatio",
     "Intern. gear ratio:",
     "",
     "4,1    ",
     "Crankshaft gear to the front sprocket axel gear ratio.      ",
     {3, 5}},
    {"circumference", "Circum:", "m", "2,15", "Tire circum. in meters. ", {1.5, 2.3}},
}};

// The page: its fields in the order of Field.
const PageDescription& page();
// The calculator: name, caption, page and fields.
const Calculator& calculator();

}  // namespace motrel::speed
