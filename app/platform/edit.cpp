#include "platform/edit.h"

#include <limits>

namespace motrel::app {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // The toolkit's default would cut a text at 32,767 characters without a word.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, &TEdit::forgetHistoryOfLongText);
}

void TEdit::forgetHistoryOfLongText(const QString& text) {
    if (text.size() <= undoLengthLimit || !isUndoAvailable()) return;
    // Setting the text anew clears the history; the cursor and the modified flag are kept.
    const int cursor = cursorPosition();
    const bool modified = isModified();
    setText(text);
    setModified(modified);
    setCursorPosition(cursor);
}

}  // namespace motrel::app
