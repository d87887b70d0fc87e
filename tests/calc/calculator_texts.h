// The texts each calculator must show, written out here rather than taken from the library, so
// that a changed text in the library fails the tests that compare against this table.
#pragma once

#include <string_view>

namespace motrel::testing {

struct CalculatorTexts {
    const char* name;
    std::string_view caption;
    std::string_view emptyFieldMessage;
};

// In the order of the window's tabs. The speed page words its message differently, with other
// blanks; both are kept as written.
inline constexpr CalculatorTexts calculatorTexts[] = {
    {"portTiming", " Transfer / Exhaust ",
     "There are too many fields left empty, fill them out.   "},
    {"intakeTiming", "   Intake   ", "There are too many fields left empty, fill them out.   "},
    {"portWidth", " Port width ", "There are too many fields left empty, fill them out.   "},
    {"speed", "   Speed , RPM  ", "There are too many fields left empty, fill the out.    "},
};

// The texts the fields start with, written with a comma as separator; a field not listed here
// starts empty.
struct DefaultText {
    std::string_view calculator;
    std::string_view field;  // the field's key
    std::string_view text;
};

inline constexpr DefaultText defaultTexts[] = {
    {"portTiming", "stroke", "38"},    {"portTiming", "connectingRod", "85"},
    {"intakeTiming", "stroke", "38"},  {"intakeTiming", "connectingRod", "85"},
    {"speed", "frontSprocket", "10"},  {"speed", "rearSprocket", "44"},
    {"speed", "gearRatio", "4,1    "}, {"speed", "circumference", "2,15"},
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
