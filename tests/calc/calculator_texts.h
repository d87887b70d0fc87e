// The texts each calculator must show, written out here rather than taken from the library, so
// that a changed text in the library fails the tests that compare against this table.
#pragma once

#include <string_view>

namespace motrel::testing {

struct CalculatorTexts {
    const char* name;
    std::string_view caption;
    std::string_view emptyFieldMessage;
    bool hasTab;
};

inline constexpr std::string_view fillThemOut =
    "There are too many fields left empty, fill them out.   ";

// In the order of the list: the window's tabs in their order, then the calculators without a
// tab. The speed page words its message differently, with other blanks; both are kept as
// written.
inline constexpr CalculatorTexts calculatorTexts[] = {
    {"portTiming", " Transfer / Exhaust ", fillThemOut, true},
    {"intakeTiming", "   Intake   ", fillThemOut, true},
    {"portWidth", " Port width ", fillThemOut, true},
    {"speed", "   Speed , RPM  ", "There are too many fields left empty, fill the out.    ", true},
    {"pistonPosition", "Piston position", fillThemOut, false},
    {"blowdown", "Blowdown", fillThemOut, false},
    {"trappedCompression", "Trapped compression", fillThemOut, false},
    {"geometricCompression", "Geometric compression", fillThemOut, false},
    {"tunedPipe", "Tuned pipe", fillThemOut, false},
    {"tyre", "Tyre", fillThemOut, false},
    {"sweptVolume", "Swept volume", fillThemOut, false},
    {"portAngles", "Port angles", fillThemOut, false},
    {"portRaise", "Port raise", fillThemOut, false},
};

// The texts the fields start with, written with a comma as separator; a field not listed here
// starts empty.
struct DefaultText {
    std::string_view calculator;
    std::string_view field;  // the field's key
    std::string_view text;
};

inline constexpr DefaultText defaultTexts[] = {
    {"portTiming", "stroke", "38"},
    {"portTiming", "connectingRod", "85"},
    {"intakeTiming", "stroke", "38"},
    {"intakeTiming", "connectingRod", "85"},
    {"speed", "frontSprocket", "10"},
    {"speed", "rearSprocket", "44"},
    {"speed", "gearRatio", "4,1    "},
    {"speed", "circumference", "2,15"},
    {"pistonPosition", "stroke", "38"},
    {"pistonPosition", "rod", "85"},
    {"blowdown", "exhaustTiming", "180"},
    {"blowdown", "transferTiming", "124"},
    {"trappedCompression", "bore", "40"},
    {"trappedCompression", "deck", "1"},
    {"trappedCompression", "exhaustHeight", "22"},
    {"trappedCompression", "headVolume", "4,5"},
    {"geometricCompression", "bore", "40"},
    {"geometricCompression", "stroke", "38"},
    {"geometricCompression", "headVolume", "4,5"},
    {"tunedPipe", "exhaustTiming", "180"},
    {"tunedPipe", "rpm", "9000"},
    {"tunedPipe", "waveSpeed", "500"},
    {"tyre", "width", "80"},
    {"tyre", "aspectRatio", "90"},
    {"tyre", "rim", "17"},
    {"sweptVolume", "bore", "40"},
    {"sweptVolume", "stroke", "38"},
    {"portAngles", "timing", "180"},
    {"portRaise", "portHeight", "22"},
    {"portRaise", "targetHeight", "21"},
};

// The text that field of that calculator starts with.
inline std::string_view defaultTextOf(std::string_view calculator, std::string_view field) {
    for (const DefaultText& row : defaultTexts) {
        if (row.calculator == calculator && row.field == field) return row.text;
    }
    return {};
}

// The row of that name, or null.
inline const CalculatorTexts* textsOf(std::string_view name) {
    for (const CalculatorTexts& row : calculatorTexts) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace motrel::testing
