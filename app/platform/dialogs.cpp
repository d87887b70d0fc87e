#include "platform/dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace motrel::app {
namespace {

// The widest a quoted text is shown: a few lines of the box's text, which wraps at about 500
// pixels, so that the box stays within the screen.
constexpr int quoteWidthLimit = 1500;

constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar popDirectionalIsolate(0x2069);

// A message box with the stop sign and one OK button that Enter and Escape both press. Its
// text is shown as typed: a quoted field text must never be taken for markup. Ctrl+C copies the
// whole message, as message boxes do on the classic desktop.
class MessageBox : public QMessageBox {
public:
    MessageBox(const QString& caption, const QString& message)
        : QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::Ok),
          message_(message) {
        setTextFormat(Qt::PlainText);
        setDefaultButton(QMessageBox::Ok);
        setEscapeButton(QMessageBox::Ok);
        button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(message_);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QString message_;
};

int quoteRoom(const QMessageBox& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenRoom = screen ? screen->availableGeometry().width() : quoteWidthLimit;
    return std::min(quoteWidthLimit, screenRoom);
}

}  // namespace

void showErrorDialog(const QString& message) {
    MessageBox box(QStringLiteral("Error"), message);
    box.setText(message);
    box.exec();
}

void showErrorBox(const QString& caption, const QuotingMessage& message) {
    MessageBox box(caption, message.text);
    QString shown = message.text;
    if (message.quoteLength > 0) {
        const QString quote = message.text.mid(message.quoteStart, message.quoteLength);
        // The quote as one line, shortened in its middle where it is too wide.
        const QString shownQuote =
            box.fontMetrics().elidedText(quote, Qt::ElideMiddle, quoteRoom(box));
        shown = message.text.left(message.quoteStart) + firstStrongIsolate + shownQuote +
                popDirectionalIsolate + message.text.mid(message.quoteStart + message.quoteLength);
        if (shownQuote != quote) box.setDetailedText(message.text);
    }
    box.setText(shown);
    box.exec();
}

}  // namespace motrel::app
