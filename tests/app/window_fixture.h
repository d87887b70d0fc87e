// What the window tests share: the program's application object on the offscreen platform, a
// shown and active form, lookup of components by name, and a watchdog for modal dialogs.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <string_view>

#include "form1.h"
#include "platform/application.h"

namespace motrel::app::testing {

// A message box's whole message: its details where it shows the message shortened, and without
// the invisible marks that set a quote apart for bidirectional display.
QString readableText(const QMessageBox& box);

// A modal dialog as the watchdog found it, read while it was open.
struct SeenDialog {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    Qt::TextFormat textFormat = Qt::AutoText;
    bool applicationModal = false;
};

// Every few milliseconds looks for an open modal dialog, records it and closes it with Escape
// (or, failing that, by force). A dialog no test asked for is thus a failure, not a hang.
class ModalWatchdog : public QObject {
public:
    ModalWatchdog();
    // The dialogs seen since the last call.
    QList<SeenDialog> take();

private:
    void check();
    QTimer timer_;
    QList<SeenDialog> seen_;
};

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

// A new form, shown and active, so that focus and keys behave as on a desktop.
std::unique_ptr<TForm1> showForm(char decimalSeparator);

QString describe(const QList<SeenDialog>& dialogs);

// A QtTest object whose every test starts from a new form, shown and active, and fails when a
// dialog opened that the test did not ask for.
class FormTestCase : public QObject {
    Q_OBJECT

protected:
    void openForm() { form_ = showForm(','); }
    // Closes the form and fails the test for each dialog the watchdog had to close.
    void closeForm();

    std::unique_ptr<TForm1> form_;
    ModalWatchdog watchdog_;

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
