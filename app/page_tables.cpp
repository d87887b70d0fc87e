/*
 * Holds the four calculator pages as constant tables: one array of field rows per page, then the
 * pages array that ties each to its sheet name, its CALC! button, its click handler, its
 * calculator and its layout constants. A row's quantity indexes its own page's calculator field
 * list, which is where fieldInfo takes the row's texts. The arrays have static storage, so the
 * spans and row pointers handed out stay valid for the whole program. fieldRow finds a row by its
 * component name across every page.
 */
#include <algorithm>
#include <array>

#include "form1.h"
#include "motrel/intake_timing.h"
#include "motrel/port_timing.h"
#include "motrel/port_width.h"
#include "motrel/speed.h"
#include "page_table.h"

namespace motrel::app {
namespace {

using enum TColor;

// Rows are 40 pixels apart, from 24 to 184. Only the first two quantities have selectors. Each
// selector's tab number is one less than its field's, so Tab reaches a checked selector just
// before its field. The button, at 7 on its page, follows the last field at 6.
constexpr std::array transferExhaustFields{
    FieldRow{.name = "TimingEdit",
             .quantity = port_timing::T,
             .top = 24,
             .tabOrder = 1,
             .caption = {"Label12", 8},
             .unit = {"Label17"},
             .selector = {"TimingRadioButton", 0},
             .hint = &TForm1::TimingEditMouseMove},
    FieldRow{.name = "PoorthoogteEdit",
             .quantity = port_timing::H,
             .top = 64,
             .tabOrder = 3,
             .caption = {"Label13", 49},
             .unit = {"Label18"},
             .selector = {"PoorthoogteRadioButton", 2},
             .hint = &TForm1::PoorthoogteEditMouseMove},
    FieldRow{.name = "DeckEdit",
             .quantity = port_timing::D,
             .top = 104,
             .tabOrder = 4,
             .caption = {"Label14", 88},
             .unit = {"Label19"},
             .selector = {},
             .hint = &TForm1::DeckEditMouseMove},
    FieldRow{.name = "SlagEdit",
             .quantity = port_timing::S,
             .top = 144,
             .tabOrder = 5,
             .caption = {"Label15", 128},
             .unit = {"Label20"},
             .selector = {},
             .hint = &TForm1::SlagEditMouseMove},
    FieldRow{.name = "DrijfstanglengteEdit",
             .quantity = port_timing::L,
             .top = 184,
             .tabOrder = 6,
             .caption = {"Label16", 168},
             .unit = {"Label21"},
             .selector = {},
             .hint = &TForm1::DrijfstanglengteEditMouseMove},
};

// Three quantities can be computed here, each selector again numbered just before its field. The
// last three rows reuse the first page's DeckEditMouseMove, SlagEditMouseMove and
// DrijfstanglengteEditMouseMove handlers. The ZuigerlengteEdit row uses Label28MouseMove. The
// page's button, at 9, follows the last field at 8.
constexpr std::array intakeFields{
    FieldRow{.name = "TimingEdit1",
             .quantity = intake_timing::T,
             .top = 24,
             .tabOrder = 1,
             .caption = {"Label32", 8},
             .unit = {"Label31"},
             .selector = {"TimingRadioButton1", 0},
             .hint = &TForm1::TimingEdit1MouseMove},
    FieldRow{.name = "InlaathoogteEdit",
             .quantity = intake_timing::I,
             .top = 64,
             .tabOrder = 3,
             .caption = {"Label29", 49},
             .unit = {"Label30"},
             .selector = {"InlaathoogteRadioButton", 2},
             .hint = &TForm1::InlaathoogteEditMouseMove},
    FieldRow{.name = "ZuigerlengteEdit",
             .quantity = intake_timing::P,
             .top = 104,
             .tabOrder = 5,
             .caption = {"Label28", 88},
             .unit = {"Label27"},
             .selector = {"ZuigerlengteRadioButton", 4},
             .hint = &TForm1::Label28MouseMove},
    FieldRow{.name = "DeckEdit2",
             .quantity = intake_timing::D,
             .top = 144,
             .tabOrder = 6,
             .caption = {"Label33", 128},
             .unit = {"Label34"},
             .selector = {},
             .hint = &TForm1::DeckEditMouseMove},
    FieldRow{.name = "SlagEdit2",
             .quantity = intake_timing::S,
             .top = 184,
             .tabOrder = 7,
             .caption = {"Label25", 168},
             .unit = {"Label26"},
             .selector = {},
             .hint = &TForm1::SlagEditMouseMove},
    FieldRow{.name = "DrijfstangEdit2",
             .quantity = intake_timing::L,
             .top = 224,
             .tabOrder = 8,
             .caption = {"Label24", 208},
             .unit = {"Label23"},
             .selector = {},
             .hint = &TForm1::DrijfstanglengteEditMouseMove},
};

// Here the selectors come after the CALC! button in the tab sequence.
constexpr std::array portWidthFields{
    FieldRow{.name = "WerkelijkebreedteEdit",
             .quantity = port_width::W,
             .top = 24,
             .tabOrder = 0,
             .caption = {"Label35", 8},
             .unit = {"Label39"},
             .selector = {"WerkelijkebreedteRadioButton", 4},
             .hint = &TForm1::WerkelijkebreedteEditMouseMove},
    FieldRow{.name = "PoortmapbreedteEdit",
             .quantity = port_width::M,
             .top = 64,
             .tabOrder = 1,
             .caption = {"Label36", 48},
             .unit = {"Label40"},
             .selector = {"PoortmapbreedteRadioButton", 5},
             .hint = &TForm1::PoortmapbreedteEditMouseMove},
    FieldRow{.name = "BoringEdit",
             .quantity = port_width::B,
             .top = 104,
             .tabOrder = 2,
             .caption = {"Label38", 88},
             .unit = {"Label41"},
             .selector = {},
             .hint = &TForm1::BoringEditMouseMove},
};

// Four quantities are selectable, with selectors numbered 0, 2, 4 and 6 just before their fields.
// The InterneverhoudingEdit row gives no unit, so its unit name is empty and the builder makes no
// unit label for it. ToerenEdit and OmtrekEdit take the Label8MouseMove and Label6MouseMove
// handlers. The button, at 10, comes after OmtrekEdit at 9.
constexpr std::array speedFields{
    FieldRow{.name = "SnelheidEdit",
             .quantity = speed::V,
             .top = 24,
             .tabOrder = 1,
             .caption = {"Label1", 8},
             .unit = {"Label7"},
             .selector = {"SnelheidRadioButton", 0},
             .hint = &TForm1::SnelheidEditMouseMove},
    FieldRow{.name = "ToerenEdit",
             .quantity = speed::N,
             .top = 64,
             .tabOrder = 3,
             .caption = {"Label2", 48},
             .unit = {"Label8"},
             .selector = {"ToerenRadioButton", 2},
             .hint = &TForm1::Label8MouseMove},
    FieldRow{.name = "VoortandwielEdit",
             .quantity = speed::F,
             .top = 104,
             .tabOrder = 5,
             .caption = {"Label3", 88},
             .unit = {"Label9"},
             .selector = {"VoortandwielRadioButton", 4},
             .hint = &TForm1::VoortandwielEditMouseMove},
    FieldRow{.name = "AchtertandwielEdit",
             .quantity = speed::R,
             .top = 144,
             .tabOrder = 7,
             .caption = {"Label4", 128},
             .unit = {"Label10"},
             .selector = {"AchtertandwielRadioButton", 6},
             .hint = &TForm1::AchtertandwielEditMouseMove},
    FieldRow{.name = "InterneverhoudingEdit",
             .quantity = speed::G,
             .top = 184,
             .tabOrder = 8,
             .caption = {"Label5", 169},
             .selector = {},
             .hint = &TForm1::InterneverhoudingEditMouseMove},
    FieldRow{.name = "OmtrekEdit",
             .quantity = speed::C,
             .top = 224,
             .tabOrder = 9,
             .caption = {"Label6", 208},
             .unit = {"Label11"},
             .selector = {},
             .hint = &TForm1::Label6MouseMove},
};

// Each page lists its button's top and tab number, the member called on its click, and the
// function that returns its calculator. selectorBelowFieldTop is 2 on TabSheet4 and 4 elsewhere.
// fieldColour stays clDefault on the first two pages and is set on the last two.
const std::array pages{
    PageTable{.sheet = "TabSheet1",
              .fields = transferExhaustFields,
              .button = {"Button1", 216, 7},
              .click = &TForm1::Button1Click,
              .calculator = port_timing::calculator,
              .selectorBelowFieldTop = 4},
    PageTable{.sheet = "TabSheet2",
              .fields = intakeFields,
              .button = {"Button2", 256, 9},
              .click = &TForm1::Button2Click,
              .calculator = intake_timing::calculator,
              .selectorBelowFieldTop = 4},
    PageTable{.sheet = "TabSheet3",
              .fields = portWidthFields,
              .button = {"Button3", 136, 3},
              .click = &TForm1::Button3Click,
              .calculator = port_width::calculator,
              .selectorBelowFieldTop = 4,
              .fieldColour = clWindow},
    PageTable{.sheet = "TabSheet4",
              .fields = speedFields,
              .button = {"Button4", 256, 10},
              .click = &TForm1::Button4Click,
              .calculator = speed::calculator,
              .selectorBelowFieldTop = 2,
              .fieldColour = clBtnHighlight},
};

}  // namespace

// The span views the static array, so it stays valid for the program's lifetime, with the pages in
// sheet order.
std::span<const PageTable> calculatorPages() { return pages; }

// Calls the page's calculator accessor each time and indexes its field list by the row's quantity.
// The row's quantity must be an index of that calculator's fields, for example speed::C for a row
// of TabSheet4.
const FieldInfo& fieldInfo(const PageTable& table, const FieldRow& row) {
    return table.calculator().fields[row.quantity];
}

// Searches page by page, each page's rows top to bottom, and the first match wins. Component names
// are therefore unique across all pages, as TimingEdit and TimingEdit1 or DeckEdit and DeckEdit2
// show. Buttons, labels and selectors are not rows, so their names give null.
const FieldRow* fieldRow(std::string_view name) {
    for (const PageTable& page : pages) {
        const auto row = std::find_if(page.fields.begin(), page.fields.end(),
                                      [name](const FieldRow& field) { return field.name == name; });
        // Points into the static array itself, so the pointer stays valid after the call.
        if (row != page.fields.end()) return &*row;
    }
    return nullptr;
}

}  // namespace motrel::app
