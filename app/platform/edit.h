// A one-line edit field that keeps whatever is typed or pasted into it, whole: any text may be
// entered, and it is checked only when it is used.
#pragma once

#include <QLineEdit>

namespace motrel::app {

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // The toolkit keeps an undo step for every character typed or pasted, some 30 bytes each.
    // A field holding a text longer than this keeps no undo history, so that repeated large
    // pastes give their memory back; no number is nearly this long.
    static constexpr qsizetype undoLengthLimit = 4096;

private:
    void forgetHistoryOfLongText(const QString& text);
};

}  // namespace motrel::app
