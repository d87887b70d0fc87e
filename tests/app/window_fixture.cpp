/*
 * Implements the shared window-test fixture. A timer-driven closer polls for the active modal
 * widget, records what it shows and closes it the chosen way, forcing it shut and noting a fault
 * when it stays open. The describe and toString helpers turn those records into text for QtTest
 * failure messages. calcDialog builds the record a CALC! dialog must equal field by field, and
 * calcDialogKind classifies a seen dialog against both expected kinds. closeForm destroys the
 * form, then takes every record still held, so any dialog a test did not take fails it.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <utility>

namespace motrel::app::testing {
namespace {

// A text as a message shows it: a NUL would end the message there.
QString printable(QString text) { return text.replace(QChar(0), QStringLiteral("\\0")); }

// One line per dialog: the caption in brackets, the message with NULs shown as \0, and the fault
// in parentheses only when there is one, e.g. "[Error] Fill in a field (no OK button)".
QString brief(const SeenDialog& dialog) {
    QString line = QStringLiteral("[%1] %2").arg(dialog.caption, printable(dialog.text));
    if (!dialog.fault.isEmpty()) line += QStringLiteral(" (%1)").arg(dialog.fault);
    return line;
}

}  // namespace

QString describe(CloseWay way) {
    switch (way) {
        case CloseWay::OkButton:
            return QStringLiteral("OK clicked");
        case CloseWay::Enter:
            return QStringLiteral("Enter");
        case CloseWay::Escape:
            return QStringLiteral("Escape");
        case CloseWay::CloseButton:
            return QStringLiteral("close button");
    }
    return {};
}

QString describe(const SeenDialog& dialog) {
    // The icon and the text format appear as their enum numbers; the button list and the default
    // and escape buttons fill %3 to %5 in a single arg call.
    return QStringLiteral("%1; icon %2, buttons {%3}, default %4, escape %5, text format %6, %7")
        .arg(brief(dialog))
        .arg(int(dialog.icon))
        .arg(dialog.buttons.join(QStringLiteral(", ")), dialog.defaultButton, dialog.escapeButton)
        .arg(int(dialog.textFormat))
        .arg(dialog.applicationModal ? QStringLiteral("application modal")
                                     : QStringLiteral("not application modal"));
}

// QtTest prints this when a QCOMPARE of two SeenDialogs fails, and releases the copy made by
// qstrdup.
char* toString(const SeenDialog& dialog) { return qstrdup(qPrintable(describe(dialog))); }

QString describe(const QList<SeenDialog>& dialogs) {
    QStringList lines;
    for (const SeenDialog& dialog : dialogs) lines.append(brief(dialog));
    return lines.join(QStringLiteral("; "));
}

// Polling starts at construction, so dialogs opened by any later action are caught.
DialogCloser::DialogCloser(std::chrono::milliseconds interval) {
    connect(&timer_, &QTimer::timeout, this, &DialogCloser::check);
    timer_.start(interval);
}

// Leaves an empty list behind, so each dialog is reported by one take only.
QList<SeenDialog> DialogCloser::take() { return std::exchange(seen_, {}); }

// Only the active modal widget is handled on a tick; a stack of dialogs takes one tick each.
void DialogCloser::check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    SeenDialog seen;
    seen.caption = modal->windowTitle();
    seen.applicationModal = modal->windowModality() == Qt::ApplicationModal;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = readableText(*box);
        seen.textFormat = box->textFormat();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) seen.buttons.append(button->text());
        if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
        if (box->escapeButton()) seen.escapeButton = box->escapeButton()->text();
    }
    seen.fault = close(*modal);
    // Still the active modal after the attempt, so it did not close that way. A fault already
    // returned by close is kept, not overwritten. done(Rejected) ends a dialog's own loop; any
    // other widget is only hidden.
    if (QApplication::activeModalWidget() == modal) {
        if (seen.fault.isEmpty())
            seen.fault = QStringLiteral("stayed open after %1").arg(describe(way_));
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->done(QDialog::Rejected);
        } else {
            modal->hide();
        }
    }
    seen_.append(seen);
}

// Returns why the dialog could not be closed the chosen way, or nothing.
QString DialogCloser::close(QWidget& modal) const {
    // Keys go where the user's keys would: to the dialog's focused button.
    QWidget* focused = modal.focusWidget() ? modal.focusWidget() : &modal;
    switch (way_) {
        // Without a message box or an OK button nothing is clicked; the returned reason makes
        // check force the dialog shut.
        case CloseWay::OkButton: {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
            if (ok == nullptr) return QStringLiteral("no OK button");
            QTest::mouseClick(ok, Qt::LeftButton);
            return {};
        }
        case CloseWay::Enter:
            QTest::keyClick(focused, Qt::Key_Return);
            return {};
        case CloseWay::Escape:
            QTest::keyClick(focused, Qt::Key_Escape);
            return {};
        case CloseWay::CloseButton:
            // As the window manager's close button: a close request to the window.
            if (QWindow* window = modal.windowHandle()) {
                window->close();
            } else {
                modal.close();
            }
            return {};
    }
    return {};
}

SeenDialog calcDialog(CalcDialog kind, const QString& message) {
    const QString ok = QStringLiteral("OK");
    return {
        .caption = kind == CalcDialog::EmptyField ? QStringLiteral("Error")
                                                  : QStringLiteral("Dorvik's Motrel Calculator"),
        .text = message,
        .icon = QMessageBox::Critical,
        .buttons = {ok},
        .defaultButton = ok,
        .escapeButton = ok,
        .textFormat = Qt::PlainText,  // a quoted field text is never markup
        .applicationModal = true,
    };
}

std::optional<CalcDialog> calcDialogKind(const SeenDialog& dialog) {
    for (CalcDialog kind : {CalcDialog::EmptyField, CalcDialog::ErrorBox}) {
        // The expected dialog is built with the seen text, so every field except the message
        // decides the kind. A dialog with a recorded fault never matches.
        if (dialog == calcDialog(kind, dialog.text)) return kind;
    }
    return std::nullopt;
}

QString readableText(const QMessageBox& box) {
    QString text = box.detailedText().isEmpty() ? box.text() : box.detailedText();
    text.remove(QChar(0x2068));
    text.remove(QChar(0x2069));
    return text;
}

void moveOver(QWidget& control, QPoint position) {
    // A plain-text edit takes mouse events on its viewport, so the move goes there; position is in
    // the target's coordinates.
    QWidget& target = qobject_cast<QPlainTextEdit*>(&control)
                          ? *static_cast<QPlainTextEdit&>(control).viewport()
                          : control;
    QMouseEvent move(QEvent::MouseMove, position, target.mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
}

void moveOver(QWidget& control) { moveOver(control, QPoint(2, 2)); }

std::unique_ptr<TForm1> showForm(char decimalSeparator) {
    auto form = std::make_unique<TForm1>(decimalSeparator);
    form->show();
    // An inactive form only warns, so the tests still run and may fail on focus instead.
    if (!QTest::qWaitForWindowActive(form.get())) qWarning("the form did not become active");
    return form;
}

void FormTestCase::closeForm() {
    form_.reset();
    const QList<SeenDialog> unexpected = dialogs_.take();
    QVERIFY2(unexpected.isEmpty(), qPrintable(describe(unexpected)));
}

}  // namespace motrel::app::testing
