// Builds a calculator page from its table.
#pragma once

#include <QList>

#include "page_table.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace motrel::app {

// The controls made for one field row.
struct BuiltField {
    const FieldRow* row = nullptr;
    QLineEdit* field = nullptr;
    QLabel* caption = nullptr;
    QLabel* unit = nullptr;            // null where the quantity has no unit
    QRadioButton* selector = nullptr;  // null where the page never computes the quantity
};

struct BuiltPage {
    QList<BuiltField> fields;     // in the table's order
    QList<QWidget*> tabSequence;  // the page's controls in tab order, selectors included
    QPushButton* calcButton = nullptr;
};

// Creates the controls of every row on the page, at their places on the page grid, with their
// texts, colours and tab order, each named after its component. Default texts marked as decimal
// numbers are written with the given separator. The page's selectors form one exclusive group;
// a selector is a tab stop only while it is checked, though a click still checks and focuses it.
BuiltPage buildPage(QWidget& page, const PageTable& table, char decimalSeparator);

}  // namespace motrel::app
