/*
 * Adapts one form page to the library's PageView. The constructor looks up each field and selector
 * the page description names and keeps them in the description's order, and the overrides then
 * reach them by that position. description_ is held by reference, so the description must outlive
 * the view.
 */
#include "page_view.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "platform/dialogs.h"
#include "qstring_view.h"

namespace motrel::app {
namespace {

// A name the page does not hold is a fault in the control tables, found at start.
template <class Control>
Control* component(const QWidget& page, const ComponentIndex& components, std::string_view name) {
    // The index is form-wide. The ancestor test ties the control to this page, and qFatal ends the
    // program while the view is being made, before a click could use another page's widget.
    auto& control = components.get<Control>(name);
    if (!page.isAncestorOf(&control)) {
        qFatal("%s has no component %s", qPrintable(page.objectName()),
               qPrintable(toQString(name)));
    }
    return &control;
}

}  // namespace

CalculatorPageView::CalculatorPageView(QWidget& page, const ComponentIndex& components,
                                       const motrel::PageDescription& description)
    : description_(description) {
    for (std::string_view name : description.fields) {
        fields_.append(component<QLineEdit>(page, components, name));
    }
    for (const motrel::Selector& selector : description.selectors) {
        selectors_.append(component<QRadioButton>(page, components, selector.name));
    }
}

std::string CalculatorPageView::fieldText(std::size_t field) const {
    return fields_.at(static_cast<qsizetype>(field))->text().toStdString();
}

void CalculatorPageView::setFieldText(std::size_t field, const std::string& text) {
    fields_.at(static_cast<qsizetype>(field))->setText(QString::fromStdString(text));
}

bool CalculatorPageView::isSelectorChecked(std::size_t selector) const {
    return selectors_.at(static_cast<qsizetype>(selector))->isChecked();
}

void CalculatorPageView::showEmptyFieldDialog(std::string_view message) {
    showErrorDialog(toQString(message));
}

}  // namespace motrel::app
