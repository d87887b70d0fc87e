// What a calculator is, as every front end and every test shows or drives it: its page
// description, and per field the texts a user sees and the values a tuner types.
#pragma once

#include <span>
#include <string_view>

#include "motrel/frame.h"

namespace motrel {

// Values of a real engine, from which random sessions, fuzzing seeds and benchmarks draw.
struct TypicalRange {
    double low;
    double high;
};

struct FieldInfo {
    std::string_view key;          // stable name of the quantity, e.g. "rpm"
    std::string_view caption;      // the label above the field, blanks included
    std::string_view unit;         // the label right of the field; empty: none
    std::string_view defaultText;  // the text at start, written with a comma as separator
    std::string_view hint;         // the status line's explanation, blanks included
    TypicalRange typical;

    // A default text written with a comma is a number with decimals; a front end writes it
    // with the separator in force instead.
    constexpr bool hasDecimalDefault() const {
        return defaultText.find(',') != std::string_view::npos;
    }

    // The same field under another key or starting with another text, for a calculator that
    // names or starts it otherwise; its caption, unit, hint and range stay in one place.
    constexpr FieldInfo keyed(std::string_view otherKey) const {
        FieldInfo field = *this;
        field.key = otherKey;
        return field;
    }
    constexpr FieldInfo startingWith(std::string_view text) const {
        FieldInfo field = *this;
        field.defaultText = text;
        return field;
    }
};

struct Calculator {
    std::string_view name;     // stable, e.g. "speed": names tests, benchmarks, web addresses
    std::string_view caption;  // the page's tab caption, blanks included; without a tab, its title
    const PageDescription& page;
    std::span<const FieldInfo> fields;  // in reading order, as the page's fields
    // Whether the calculator is a page of the desktop window and a tab of the web edition. One
    // without a tab computes figures that other pages show, each as one click of its own.
    bool hasTab;
};

}  // namespace motrel
