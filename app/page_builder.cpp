/*
 * Turns a page table into live widgets: buildPage walks the rows top to bottom, and for each row
 * addField makes the caption label, the unit label, the line edit with its default text and, where
 * the row names one, its selector. Every control is parented to the page, so the page owns and
 * deletes it, and each is named after its component so it can be found again by name. Tab
 * positions are gathered from the rows and the button, sorted and returned with the controls;
 * nothing here applies them to the page.
 */
#include "page_builder.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/edit.h"
#include "qstring_view.h"

namespace motrel::app {
namespace {

// Only defaults the calculator marks as decimal are rewritten: with '.' as the separator, a
// default of "0,5" becomes "0.5". Any other default is shown exactly as stored.
QString defaultText(const FieldInfo& info, char decimalSeparator) {
    std::string text(info.defaultText);
    if (info.hasDecimalDefault()) std::replace(text.begin(), text.end(), ',', decimalSeparator);
    return QString::fromStdString(text);
}

// Sets the component name and returns the same control, so a widget can be made, named and
// assigned in one expression.
template <class Control>
Control* named(Control* control, std::string_view name) {
    control->setObjectName(toQString(name));
    return control;
}

// A label is as wide as its caption, trailing blanks included: they widen its hover area. The
// caption's advance rounded up is the width the label asks for, without laying out its text.
QLabel* addLabel(QWidget& page, std::string_view name, std::string_view text, int left, int top) {
    auto* label = named(new QLabel(toQString(text), &page), name);
    const qreal advance = QFontMetricsF(label->font()).horizontalAdvance(label->text());
    label->setGeometry(left, top, static_cast<int>(std::ceil(advance)), grid::labelHeight);
    return label;
}

QRadioButton* addSelector(QWidget& page, const FieldRow& row, int top, QButtonGroup& group) {
    auto* selector = named(new QRadioButton(&page), row.selector.name);
    selector->setGeometry(grid::selectorLeft, top, grid::selectorSize, grid::selectorSize);
    // An unchecked selector is skipped by Tab but can still take focus from a click.
    selector->setFocusPolicy(Qt::ClickFocus);
    // Checking the selector makes it a tab stop. Because the group is exclusive, checking one
    // unchecks the previous one, whose toggled(false) sends it back to ClickFocus, so at most one
    // selector per page is a tab stop. The selector is the connection's context, so the connection
    // ends when the selector is destroyed.
    QObject::connect(selector, &QRadioButton::toggled, selector, [selector](bool on) {
        selector->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    });
    group.addButton(selector);
    return selector;
}

BuiltField addField(QWidget& page, const PageTable& table, const FieldRow& row,
                    char decimalSeparator, QButtonGroup& selectors) {
    const FieldInfo& info = fieldInfo(table, row);
    BuiltField built{.row = &row};
    built.caption =
        addLabel(page, row.caption.name, info.caption, grid::fieldLeft, row.caption.top);
    // An empty unit name in the table means no unit label is made, and built.unit stays null.
    if (!row.unit.name.empty()) {
        built.unit = addLabel(page, row.unit.name, info.unit, grid::unitLeft,
                              row.top + grid::unitBelowFieldTop);
    }
    // Given its text only once it has the window's font: a line edit made with a text first
    // shapes it in the application's font, which nothing at start shows.
    built.field = named(new TEdit(&page), row.name);
    built.field->setText(defaultText(info, decimalSeparator));
    built.field->setGeometry(grid::fieldLeft, row.top, grid::fieldWidth, grid::fieldHeight);
    // Pages that set no colour pass clDefault.
    setBackgroundColour(*built.field, table.fieldColour);
    if (!row.selector.name.empty()) {
        // The selector's top is offset from the field's top by the page's selectorBelowFieldTop:
        // with 4, a field at 64 gets its selector at 68.
        built.selector = addSelector(page, row, row.top + table.selectorBelowFieldTop, selectors);
    }
    return built;
}

QPushButton* addCalcButton(QWidget& page, const CalcButtonRow& row) {
    auto* button = named(new QPushButton(toQString(grid::buttonCaption), &page), row.name);
    button->setGeometry(grid::buttonLeft, row.top, grid::buttonWidth, grid::buttonHeight);
    button->setAutoDefault(false);
    button->setDefault(true);  // drawn with the default frame; the form does the rest
    return button;
}

}  // namespace

BuiltPage buildPage(QWidget& page, const PageTable& table, char decimalSeparator) {
    // One group per page, parented to the page so it lives as long as the page's selectors.
    auto* selectors = new QButtonGroup(&page);
    selectors->setExclusive(true);

    BuiltPage built;
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const FieldRow& row : table.fields) {
        const BuiltField field = addField(page, table, row, decimalSeparator, *selectors);
        tabStops.emplace_back(row.tabOrder, field.field);
        if (field.selector != nullptr) tabStops.emplace_back(row.selector.tabOrder, field.selector);
        // Appended in table order, so fields[i] belongs to table.fields[i] whatever the tab order.
        built.fields.append(field);
    }
    built.calcButton = addCalcButton(page, table.button);
    tabStops.emplace_back(table.button.tabOrder, built.calcButton);
    // Sorted by tab number alone. std::sort is not stable, so the numbers on one page must be
    // distinct. On TabSheet3, fields 0 to 2, the button at 3 and selectors 4 and 5 give the three
    // fields, then CALC!, then the two selectors.
    std::sort(tabStops.begin(), tabStops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& stop : tabStops) built.tabSequence.append(stop.second);
    return built;
}

}  // namespace motrel::app
