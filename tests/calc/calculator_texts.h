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

// The row of that name, or null.
inline const CalculatorTexts* textsOf(std::string_view name) {
    for (const CalculatorTexts& row : calculatorTexts) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace motrel::testing
