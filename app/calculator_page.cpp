/*
 * Ties a built page's line edits and radio buttons to its description, then runs the library's
 * calculation for each click. The constructor resolves every quantity and selector once, so a
 * table mismatch stops the program at start. Each click sends the field texts and the first
 * checked selector to runCalculation and acts on the outcome it returns.
 */
#include "calculator_page.h"

#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <vector>

#include "motrel/number_text.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/field_text.h"
#include "qstring_view.h"

namespace motrel::app {
namespace {

// A table whose rows do not match its calculator is a fault found at start.
const BuiltField& fieldOfQuantity(const BuiltPage& built, std::size_t quantity) {
    // Linear search. If two fields hold the same quantity, the first one wins.
    for (const BuiltField& field : built.fields) {
        if (field.row->quantity == quantity) return field;
    }
    // qFatal does not return, so no return is needed after the loop.
    qFatal("no field holds quantity %zu", quantity);
}

// The error box's text, with the place of the field text that a conversion error quotes.
QuotingMessage errorBoxMessage(const Failure& failure) {
    // The failure's quote offset and length count bytes of this text. Decoding the prefix and the
    // quoted slice separately turns them into positions in the converted string, which differ
    // where a character takes more than one byte.
    const std::string text = errorBoxText(failure.message);
    const std::string_view bytes(text);
    return {.text = fromFieldBytes(text),
            .quoteStart = fromFieldBytes(bytes.substr(0, failure.quoteOffset)).size(),
            .quoteLength =
                fromFieldBytes(bytes.substr(failure.quoteOffset, failure.quoteLength)).size()};
}

// Merges the lambdas below into one visitor, so that std::visit picks the lambda matching the
// outcome's type.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace

CalculatorPage::CalculatorPage(const PageTable& table, const BuiltPage& built)
    : description_(table.calculator().page) {
    // fields_[i] holds the field of quantity i, so an index into it names a quantity.
    for (std::size_t quantity = 0; quantity < description_.fieldCount; ++quantity)
        fields_.append(fieldOfQuantity(built, quantity).field);
    // A selector whose target field has no radio button is a fault in the table.
    for (const Selector& selector : description_.selectors) {
        QRadioButton* button = fieldOfQuantity(built, selector.target).selector;
        if (button == nullptr) qFatal("no selector for quantity %zu", selector.target);
        selectors_.append(button);
    }
}

void CalculatorPage::calculate(char separator) const {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(fields_.size()));
    for (const QLineEdit* field : fields_) texts.push_back(toFieldBytes(field->text()));
    std::optional<std::size_t> checked;
    // Only the first checked selector counts. If none is checked, checked stays empty and the
    // library decides what follows.
    for (qsizetype selector = 0; selector < selectors_.size(); ++selector) {
        if (selectors_.at(selector)->isChecked()) {
            checked = static_cast<std::size_t>(selector);
            break;
        }
    }

    std::visit(
        Overloaded{
            [](const NothingToWrite&) {},
            [](const ShowEmptyFieldDialog& dialog) { showErrorDialog(toQString(dialog.message)); },
            [this](const WriteField& write) {
                // write.field is a quantity number, which is why fields_ was filled in quantity
                // order.
                fields_.at(static_cast<qsizetype>(write.field))
                    ->setText(QString::fromStdString(write.text));
            },
            [](const Failure& failure) {
                showErrorBox(Application::title(), errorBoxMessage(failure));
            },
        },
        runCalculation(description_, texts, checked, separator));
}

}  // namespace motrel::app
