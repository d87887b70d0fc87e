// What the window tests share: the program's application object on the offscreen platform, a
// shown and active form, lookup of components by name, and the closer of modal dialogs.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "form1.h"
#include "platform/application.h"

namespace motrel::app::testing {

// A message box's whole message: its details where it shows the message shortened, and without
// the invisible marks that set a quote apart for bidirectional display.
QString readableText(const QMessageBox& box);

// The ways a user closes a dialog.
enum class CloseWay { OkButton, Enter, Escape, CloseButton };

QString describe(CloseWay way);

// A modal dialog as the closer found it, read while it was open.
struct SeenDialog {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    Qt::TextFormat textFormat = Qt::AutoText;
    bool applicationModal = false;
    // Empty, or why the dialog did not close the chosen way and had to be closed by force.
    QString fault;

    bool operator==(const SeenDialog&) const = default;
};

// All the dialog's facts, as QtTest shows them when two dialogs differ.
QString describe(const SeenDialog& dialog);
char* toString(const SeenDialog& dialog);
// Caption, text and fault of each.
QString describe(const QList<SeenDialog>& dialogs);

// A modal dialog runs its own loop, so its closing is arranged before the action that may open
// it: from its construction on, every few milliseconds the closer looks for an open modal
// dialog, records it and closes it the chosen way (Escape unless told otherwise). A dialog that
// does not close that way is closed by force, with a fault recorded. A dialog no test asked for
// is thus a failure, not a hang.
class DialogCloser : public QObject {
public:
    explicit DialogCloser(std::chrono::milliseconds interval = std::chrono::milliseconds(20));

    void closeBy(CloseWay way) { way_ = way; }
    // The dialogs seen since the last call.
    QList<SeenDialog> take();

private:
    void check();
    QString close(QWidget& modal) const;

    QTimer timer_;
    CloseWay way_ = CloseWay::Escape;
    QList<SeenDialog> seen_;
};

// The two dialogs CALC! may show.
enum class CalcDialog {
    EmptyField,  // too many fields left empty
    ErrorBox,    // a text that is no number, or a computation that failed
};

// The dialog CALC! shows with this message, as it must look and close: captioned, with the
// critical icon, one OK button that Enter and Escape press, the message as plain text, and
// modal for the whole program.
SeenDialog calcDialog(CalcDialog kind, const QString& message);

// Which of the two the dialog is, whatever its message; nothing when it is neither.
std::optional<CalcDialog> calcDialogKind(const SeenDialog& dialog);

// A component of the form by its name; a missing one ends the test run.
template <class Control>
Control& component(const QObject& root, const char* name) {
    auto* control = root.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no component %s", name);
    return *control;
}

template <class Control>
Control& component(const QObject& root, std::string_view name) {
    return component<Control>(root, std::string(name).c_str());
}

// A move without a button, sent to the control (a memo's to its viewport) as the window system
// would; by default near its top-left corner.
void moveOver(QWidget& control, QPoint position);
void moveOver(QWidget& control);

// A new form, shown and active, so that focus and keys behave as on a desktop.
std::unique_ptr<TForm1> showForm(char decimalSeparator);

// A QtTest object whose every test starts from a new form, shown and active, and fails when a
// dialog opened that the test did not ask for.
class FormTestCase : public QObject {
    Q_OBJECT

protected:
    void openForm(char decimalSeparator = ',') { form_ = showForm(decimalSeparator); }
    // Closes the form and fails the test for each dialog the closer had to close.
    void closeForm();

    std::unique_ptr<TForm1> form_;
    DialogCloser dialogs_;

private slots:
    void init() { openForm(); }
    void cleanup() { closeForm(); }
};

// Runs a QtTest object under the program's own application object, on the offscreen
// platform unless another one is set.
template <class Tests>
int runWindowTests(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    Tests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace motrel::app::testing
