// A calculator page as data. Each field row holds every fact of one field: its component name,
// its place and default text, the labels around it, the selector that makes it the computed
// quantity, its hint handler and its index in the calculator's reading order. The page builder,
// the hint wiring, F4, the accessible names and the tests all read them from here.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "motrel/calculator.h"
#include "platform/colours.h"

class QMouseEvent;

namespace motrel::app {

class TForm1;
using MouseMoveHandler = void (TForm1::*)(const QMouseEvent& event);

// The page grid every calculator page is laid out on.
namespace grid {
inline constexpr int fieldLeft = 40;
inline constexpr int fieldWidth = 121;
inline constexpr int fieldHeight = 21;
inline constexpr int labelHeight = 13;
inline constexpr int unitLeft = 168;
inline constexpr int unitBelowFieldTop = 8;
inline constexpr int selectorLeft = 24;
inline constexpr int selectorSize = 17;  // shows only the circle: the selector has no caption
inline constexpr int buttonLeft = 64;
inline constexpr int buttonWidth = 75;
inline constexpr int buttonHeight = 25;
inline constexpr std::string_view buttonCaption = " CALC! ";
}  // namespace grid

// The texts of a field's labels, its default text and its hint are the calculator's
// (motrel::FieldInfo); the rows here place them.
struct CaptionLabel {
    std::string_view name;
    int top;
};

struct UnitLabel {
    std::string_view name;  // empty: the quantity has no unit
};

struct QuantitySelector {
    std::string_view name;  // empty: the page never computes the quantity
    int tabOrder = 0;
};

struct FieldRow {
    std::string_view name;
    std::size_t quantity;  // index in the calculator's reading order
    int top;
    int tabOrder;
    CaptionLabel caption;
    UnitLabel unit;
    QuantitySelector selector;
    MouseMoveHandler hint;
};

struct CalcButtonRow {
    std::string_view name;
    int top;
    int tabOrder;
};

struct PageTable {
    std::string_view sheet;            // TabSheet1 .. TabSheet4
    std::span<const FieldRow> fields;  // top to bottom
    CalcButtonRow button;
    void (TForm1::*click)();            // the CALC! button's handler
    const Calculator& (*calculator)();  // its name, tab caption, page and field texts
    int selectorBelowFieldTop;
    TColor fieldColour = TColor::clDefault;
};

// The four calculator pages, TabSheet1 to TabSheet4.
std::span<const PageTable> calculatorPages();

// The row of the field named, or null for a control that is no field.
const FieldRow* fieldRow(std::string_view name);

// The calculator's facts of a row's field: its texts and hint.
const FieldInfo& fieldInfo(const PageTable& table, const FieldRow& row);

}  // namespace motrel::app
