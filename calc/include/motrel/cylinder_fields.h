// The fields that the two port timing calculators share: the cylinder's deck, the stroke and
// the connecting rod, with the same captions and explanations on both pages.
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

}  // namespace motrel::cylinder_fields
