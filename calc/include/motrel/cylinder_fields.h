// The fields that several calculators share: the cylinder's sizes, its exhaust timing and its
// head volume, with the same captions and explanations wherever they appear.
#pragma once

#include "motrel/calculator.h"

namespace motrel::cylinder_fields {

// A piston crown that stands above the cylinder's top edge at TDC gives a negative deck.
inline constexpr FieldInfo deck{"deck",
                                "Deck:",
                                "mm",
                                "",
                                "Distance between piston top edge and cylinder top at TDC in mm.  ",
                                {-0.5, 2}};
inline constexpr FieldInfo stroke{
    "stroke", "Strk:", "mm", "38", "Stroke of the piston in mm.          ", {38, 54}};
inline constexpr FieldInfo connectingRod{
    "connectingRod",
    "Connecting rod:  ",
    "mm",
    "85",
    "Length of the connecting rod from center to center in mm.    ",
    {80, 110}};
inline constexpr FieldInfo bore{
    "bore", "Bore:  ", "mm", "", "Diameter of the cylinder in millimeters.   ", {38, 60}};

inline constexpr FieldInfo exhaustTiming{"exhaustTiming",
                                         "Exhaust timing:",
                                         "deg.",
                                         "180",
                                         "Exhaust port timing in degrees of the crankshaft.",
                                         {170, 200}};
inline constexpr FieldInfo headVolume{
    "headVolume", "Head volume:", "cc", "4,5", "Volume above the piston at TDC in cc.", {4, 12}};

}  // namespace motrel::cylinder_fields
