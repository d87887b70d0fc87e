// Any text kept whole: a field holds every character typed or pasted, CALC! reads it all, and the
// error box quotes it exactly, set apart for bidirectional display, shortened on screen where it
// is too long, and always within the screen.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "platform/edit.h"
#include "window_fixture.h"

using namespace motrel::app;
using namespace motrel::app::testing;

namespace {

constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar popDirectionalIsolate(0x2069);

QString withoutIsolates(QString text) {
    text.remove(firstStrongIsolate);
    text.remove(popDirectionalIsolate);
    return text;
}

QString notANumber(const QString& text) {
    return QStringLiteral("'") + text + QStringLiteral("' is not a valid floating point value.");
}

}  // namespace

class ErrorBoxTest : public FormTestCase {
    Q_OBJECT

private slots:
    void aLongPasteIsKeptWholeAndReadWhole();
    void aMebibyteOfTextIsKept();
    void theQuoteIsExactAndIsolated_data();
    void theQuoteIsExactAndIsolated();
    void aQuoteTooLongIsShortenedOnScreenOnly();
    void aLongTextKeepsNoUndoHistory();

private:
    // Types the text into the Speed page's RPM field, computes the speed and returns the box as
    // it was while open, read by `inspect`.
    void calculateSpeedWithRpm(const QString& rpm,
                               const std::function<void(QMessageBox&)>& inspect);
    QLineEdit& rpmField() { return component<QLineEdit>(*form_, "ToerenEdit"); }
};

void ErrorBoxTest::calculateSpeedWithRpm(const QString& rpm,
                                         const std::function<void(QMessageBox&)>& inspect) {
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    rpmField().setText(rpm);
    component<QRadioButton>(*form_, "SnelheidRadioButton").setChecked(true);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        opened = true;
        inspect(*box);
        box->close();
    });
    form_->Button4->click();
    QVERIFY(opened);
}

// State: the Speed page at start. Action: 40,000 blanks and "8000" pasted into RPM, CALC!.
// Expected: the field holds all 40,004 characters and the speed is computed from 8000.
void ErrorBoxTest::aLongPasteIsKeptWholeAndReadWhole() {
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    const QString text = QString(40000, QLatin1Char(' ')) + QStringLiteral("8000");
    QGuiApplication::clipboard()->setText(text);
    rpmField().setFocus();
    QTest::keySequence(&rpmField(), QKeySequence::Paste);
    QCOMPARE(rpmField().text(), text);
    component<QRadioButton>(*form_, "SnelheidRadioButton").setChecked(true);
    form_->Button4->click();
    QCOMPARE(component<QLineEdit>(*form_, "SnelheidEdit").text(), QStringLiteral("57,21"));
}

void ErrorBoxTest::aMebibyteOfTextIsKept() {
    const QString text(1 << 20, QLatin1Char('7'));
    rpmField().setText(text);
    QCOMPARE(rpmField().text().size(), text.size());
}

void ErrorBoxTest::theQuoteIsExactAndIsolated_data() {
    QTest::addColumn<QString>("typed");
    // Right-to-left letters would otherwise turn the sentence round them.
    QTest::newRow("right to left") << QStringLiteral("\u05D0\u05D1 12");
    // Half of a surrogate pair, which UTF-8 cannot carry.
    QTest::newRow("lone surrogate") << (QStringLiteral("12") + QChar(0xD800));
    QTest::newRow("pair of surrogates") << QStringLiteral("12 \U0001F600");
    QTest::newRow("NUL inside") << QString::fromUtf16(u"8\u00000 0", 5);
}

// State: the Speed page. Action: a text that is no number, CALC!. Expected: the box's text is
// the exact message with the quote between the isolating marks, and no details.
void ErrorBoxTest::theQuoteIsExactAndIsolated() {
    QFETCH(QString, typed);
    calculateSpeedWithRpm(typed, [&](QMessageBox& box) {
        QCOMPARE(withoutIsolates(box.text()), notANumber(typed));
        QVERIFY(box.text().contains(firstStrongIsolate + typed + popDirectionalIsolate));
        QCOMPARE(box.detailedText(), QString());
    });
    QCOMPARE(rpmField().text(), typed);
}

// State: the Speed page. Action: 32,767 characters with blanks in RPM, CALC!. Expected: the box
// lies within the screen with its OK button; its text shows the quote shortened in the middle,
// and the details and Ctrl+C give the whole message.
void ErrorBoxTest::aQuoteTooLongIsShortenedOnScreenOnly() {
    QString typed;
    for (int word = 0; typed.size() < 32767; ++word) typed += QStringLiteral("12a ");
    typed.truncate(32767);
    calculateSpeedWithRpm(typed, [&](QMessageBox& box) {
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY2(screen.contains(box.frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
        const QPushButton* ok = box.findChild<QPushButton*>();
        QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        const QString shown = withoutIsolates(box.text());
        QVERIFY(shown.startsWith(QStringLiteral("'12a 12a")));
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.endsWith(QStringLiteral("' is not a valid floating point value.")));
        QVERIFY(shown.size() < 200);
        QCOMPARE(box.detailedText(), notANumber(typed));
        QTest::keySequence(&box, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), notANumber(typed));
    });
}

// State: a field. Action: a long text pasted, then a short one typed into another field.
// Expected: the long text stays whole but cannot be undone step by step; short edits still can.
void ErrorBoxTest::aLongTextKeepsNoUndoHistory() {
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    QLineEdit& field = rpmField();
    field.setFocus();
    const QString text(TEdit::undoLengthLimit + 1, QLatin1Char('8'));
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(&field, QKeySequence::Paste);
    QCOMPARE(field.text(), text);
    QVERIFY(!field.isUndoAvailable());
    QVERIFY(field.isModified());
    QCOMPARE(field.cursorPosition(), static_cast<int>(text.size()));

    QLineEdit& speed = component<QLineEdit>(*form_, "SnelheidEdit");
    speed.setFocus();
    QTest::keyClicks(&speed, QStringLiteral("60"));
    QVERIFY(speed.isUndoAvailable());
}

int main(int argc, char** argv) { return runWindowTests<ErrorBoxTest>(argc, argv); }

#include "error_box_test.moc"
