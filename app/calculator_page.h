// Where the window meets the calculation library. The window keeps the fields and selectors of a
// page; on a click it hands their texts and the checked selector to the library's frame, which
// reads and computes, and then does what the frame answers: nothing, the empty-field dialog, the
// one result written into its field, or the error box for a failure.
#pragma once

#include <QList>

#include "motrel/frame.h"
#include "page_builder.h"

class QLineEdit;
class QRadioButton;

namespace motrel::app {

class CalculatorPage {
public:
    CalculatorPage(const PageTable& table, const BuiltPage& built);

    // One click of the page's CALC! button, with the given decimal separator.
    void calculate(char separator) const;

private:
    const PageDescription& description_;
    QList<QLineEdit*> fields_;        // in the calculator's reading order
    QList<QRadioButton*> selectors_;  // in the description's testing order
};

}  // namespace motrel::app
