// What assistive technology gets from the window: names and descriptions of the calculator
// controls read through Qt's accessibility interface, a calculation driven through it, and
// every quantity computed from the keyboard alone.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

#include "window_fixture.h"

using namespace motrel::app;
using namespace motrel::app::testing;

namespace {

// Returns the interface by reference so checks can be chained on it; a control without one ends
// the whole run through qFatal instead of failing a single check.
QAccessibleInterface& accessible(QWidget& control) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&control);
    if (interface == nullptr) qFatal("no accessible interface");
    return *interface;
}

// The status line's text while the pointer rests on the control.
QString hoverText(TForm1& form, QWidget& control) {
    // Shows the page that directly holds the control before the hover is faked, so the hint is
    // read from the page a user would be looking at.
    form.PageControl1->setCurrentWidget(control.parentWidget());
    // A move with no button held, at local point (2, 2) and the matching global point, which is
    // enough for the window to put the control's hint into the status line.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), control.mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move at once, so the status line can be read on the next line without
    // running the event loop.
    QApplication::sendEvent(&control, &move);
    return form.StatusBar1->currentMessage();
}

QWidget* focused() { return QApplication::focusWidget(); }

// Tab on until the named control has the focus; a control Tab never reaches fails the test.
bool tabTo(const QString& name) {
    // Checks the focus before each press, twenty checks in all, so a control that already has the
    // focus costs no press; a target three stops away is found on the fourth check after three
    // presses.
    for (int presses = 0; presses < 20; ++presses) {
        if (focused() != nullptr && focused()->objectName() == name) return true;
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    return false;
}

using Texts = QList<QPair<QString, QString>>;  // field name, text to type

// What a screen reader hears for a field and, where the field can be computed, its selector.
struct FieldNames {
    // Object name of the QLineEdit the row is about.
    QString field;
    // Accessible name expected for the field, which is its caption followed by its unit.
    QString name;
    QString selector;  // empty: the field is never computed
    // Accessible name expected for the selector; read only when selector is not empty.
    QString selectorName;
};

// A computation by the keyboard alone: the page, the texts typed, the field computed.
struct KeyboardComputation {
    // Index in PageControl1, reached by Ctrl+Tab from the page on show.
    int page = 0;
    // Typed in list order, each field reached by Tab from the one before, so the order must follow
    // the tab sequence.
    Texts typed;
    // Object name of the field that F4 selects and Enter computes into.
    QString target;
    // Exact text compared against the target field, separator and all.
    QString expected;
};

}  // namespace

// Registers the row structs as metatypes so a QTest data column can hold them and QFETCH can copy
// them back out.
Q_DECLARE_METATYPE(FieldNames)
Q_DECLARE_METATYPE(KeyboardComputation)

class AccessibilityTest : public FormTestCase {
    Q_OBJECT

public slots:
    // Installed as the http URL handler; QDesktopServices calls it by the name "receiveUrl", so it
    // must stay a slot with that name and signature.
    void receiveUrl(const QUrl& url) { opened_.append(url); }

private slots:
    void windowIsAFrameAndPagesAreNamedByCaption();
    void linksArePressableLinksOutOfTheTabSequence_data();
    void linksArePressableLinksOutOfTheTabSequence();
    void fieldsAreNamedByCaptionAndUnit_data();
    void fieldsAreNamedByCaptionAndUnit();
    void calcButtonsSayWhatTheyDo();
    void captionLabelsLabelTheirFields();
    void assistiveTechnologyDrivesACalculation();
    void keyboardAloneComputesEveryQuantity_data();
    void keyboardAloneComputesEveryQuantity();
    void selectKeyLeavesOtherControlsAlone_data();
    void selectKeyLeavesOtherControlsAlone();

private:
    // URLs the handler has received; emptied after each link row so the next row starts with none.
    QList<QUrl> opened_;
};

void AccessibilityTest::windowIsAFrameAndPagesAreNamedByCaption() {
    // The main form itself must be reported with the Window role.
    QCOMPARE(accessible(*form_).role(), QAccessible::Window);
    const QStringList names{QStringLiteral("Transfer / Exhaust"), QStringLiteral("Intake"),
                            QStringLiteral("Port width"), QStringLiteral("Speed , RPM"),
                            QStringLiteral("About")};
    // The loop runs over the tab widget's pages, so the page count and the five expected names
    // must agree in order and number.
    for (int page = 0; page < form_->PageControl1->count(); ++page) {
        QCOMPARE(accessible(*form_->PageControl1->widget(page)).text(QAccessible::Name),
                 names.at(page));
    }
}

void AccessibilityTest::linksArePressableLinksOutOfTheTabSequence_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("address");
    // Each row gives the link's object name, its expected accessible name and the address a press
    // must open.
    QTest::newRow("picture") << "Image1"
                             << "www.dorvik.example: the author's home page"
                             << QUrl(QStringLiteral("http://www.dorvik.example"));
    QTest::newRow("here") << "StaticText1"
                          << "here: more information on the calculator's web page"
                          << QUrl(QStringLiteral(
                                 "http://www.moped-enthusiasts.example/motrel_calculator.php"));
}

// State: the About page. Action: each link's press action, through the accessibility
// interface. Expected: its address opens once, as a click opens it; neither takes the focus.
void AccessibilityTest::linksArePressableLinksOutOfTheTabSequence() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QUrl, address);
    QWidget& link = component<QWidget>(*form_, qPrintable(control));
    QAccessibleInterface& interface = accessible(link);
    QCOMPARE(interface.role(), QAccessible::Link);
    QCOMPARE(interface.text(QAccessible::Name), name);
    // NoFocus is what keeps the link out of the Tab sequence.
    QCOMPARE(link.focusPolicy(), Qt::NoFocus);
    QAccessibleActionInterface* actions = interface.actionInterface();
    QVERIFY(actions != nullptr);
    // The press action must be the only action offered, so assistive technology has exactly one
    // thing to do with a link.
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Sends http addresses to receiveUrl instead of a browser, only for the press itself.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "receiveUrl");
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Removed before any comparison, so a failing check further down, which returns early, cannot
    // leave the handler in place.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // Exactly one address, equal to the row's, shows that the press opened it once.
    QCOMPARE(opened_, QList<QUrl>{address});
    opened_.clear();
}

void AccessibilityTest::fieldsAreNamedByCaptionAndUnit_data() {
    QTest::addColumn<FieldNames>("names");
    // Rows for fields that are never computed leave selector empty, which the test method reads as
    // having no radio button to check.
    const FieldNames rows[] = {
        {.field = "TimingEdit",
         .name = "Timing deg.",
         .selector = "TimingRadioButton",
         .selectorName = "Select timing to compute"},
        {.field = "PoorthoogteEdit",
         .name = "Port height mm",
         .selector = "PoorthoogteRadioButton",
         .selectorName = "Select port height to compute"},
        {.field = "DeckEdit", .name = "Deck mm"},
        {.field = "SlagEdit", .name = "Strk mm"},
        {.field = "DrijfstanglengteEdit", .name = "Connecting rod mm"},
        {.field = "TimingEdit1",
         .name = "Timing deg.",
         .selector = "TimingRadioButton1",
         .selectorName = "Select timing to compute"},
        {.field = "InlaathoogteEdit",
         .name = "Intake height mm",
         .selector = "InlaathoogteRadioButton",
         .selectorName = "Select intake height to compute"},
        {.field = "ZuigerlengteEdit",
         .name = "Piston length mm",
         .selector = "ZuigerlengteRadioButton",
         .selectorName = "Select piston length to compute"},
        {.field = "DeckEdit2", .name = "Deck mm"},
        {.field = "SlagEdit2", .name = "Strk mm"},
        {.field = "DrijfstangEdit2", .name = "Connecting rod mm"},
        {.field = "WerkelijkebreedteEdit",
         .name = "Actual width mm",
         .selector = "WerkelijkebreedteRadioButton",
         .selectorName = "Select actual width to compute"},
        {.field = "PoortmapbreedteEdit",
         .name = "Port-map width mm",
         .selector = "PoortmapbreedteRadioButton",
         .selectorName = "Select port-map width to compute"},
        {.field = "BoringEdit", .name = "Bore mm"},
        {.field = "SnelheidEdit",
         .name = "Speed km/h",
         .selector = "SnelheidRadioButton",
         .selectorName = "Select speed to compute"},
        {.field = "ToerenEdit",
         .name = "RPM rpm",
         .selector = "ToerenRadioButton",
         .selectorName = "Select RPM to compute"},
        {.field = "VoortandwielEdit",
         .name = "Front sprkt tooth",
         .selector = "VoortandwielRadioButton",
         .selectorName = "Select front sprkt to compute"},
        {.field = "AchtertandwielEdit",
         .name = "Rear sprkt tooth",
         .selector = "AchtertandwielRadioButton",
         .selectorName = "Select rear sprkt to compute"},
        {.field = "InterneverhoudingEdit", .name = "Intern. gear ratio"},
        {.field = "OmtrekEdit", .name = "Circum m"},
    };
    // Each row is named after the field's object name.
    for (const FieldNames& row : rows) QTest::newRow(qPrintable(row.field)) << row;
}

// The description is the hint the status line shows for the field, without its blanks.
void AccessibilityTest::fieldsAreNamedByCaptionAndUnit() {
    QFETCH(FieldNames, names);

    auto& edit = component<QLineEdit>(*form_, qPrintable(names.field));
    // Trimmed because the status line's hint carries blanks that the accessible description leaves
    // out.
    const QString hint = hoverText(*form_, edit).trimmed();
    // An empty hint would let an empty description pass, so it is refused first.
    QVERIFY(!hint.isEmpty());
    QAccessibleInterface& fieldInterface = accessible(edit);
    QCOMPARE(fieldInterface.role(), QAccessible::EditableText);
    QCOMPARE(fieldInterface.text(QAccessible::Name), names.name);
    QCOMPARE(fieldInterface.text(QAccessible::Description), hint);

    // A field that is never computed has no selector, so there is nothing left to check.
    if (names.selector.isEmpty()) return;
    QAccessibleInterface& selectorInterface =
        accessible(component<QRadioButton>(*form_, qPrintable(names.selector)));
    QCOMPARE(selectorInterface.role(), QAccessible::RadioButton);
    QCOMPARE(selectorInterface.text(QAccessible::Name), names.selectorName);
    // The selector is described by the same hint as its field.
    QCOMPARE(selectorInterface.text(QAccessible::Description), hint);
}

void AccessibilityTest::calcButtonsSayWhatTheyDo() {
    // All four CALC! buttons, one per calculation page, share the same name and description.
    for (QPushButton* button : {form_->Button1, form_->Button2, form_->Button3, form_->Button4}) {
        QAccessibleInterface& interface = accessible(*button);
        QCOMPARE(interface.role(), QAccessible::Button);
        QCOMPARE(interface.text(QAccessible::Name), QStringLiteral("CALC!"));
        QCOMPARE(interface.text(QAccessible::Description),
                 QStringLiteral("Computes the selected quantity from the other fields of this "
                                "page."));
    }
}

// A screen reader finds the caption of a field through the label relation too.
void AccessibilityTest::captionLabelsLabelTheirFields() {
    auto& field = component<QLineEdit>(*form_, "SnelheidEdit");
    // Each relation is a pair of the related interface and the relation kind; the field must have
    // exactly one label.
    const auto labels = accessible(field).relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    // The label's accessible object must be the caption label Label1 itself.
    QCOMPARE(labels.first().first->object(), &component<QLabel>(*form_, "Label1"));
}

// Typing, choosing the quantity and pressing CALC! the way assistive technology does it.
void AccessibilityTest::assistiveTechnologyDrivesACalculation() {
    // The Speed page, where the RPM field starts empty.
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    auto& rpm = component<QLineEdit>(*form_, "ToerenEdit");
    QAccessibleEditableTextInterface* typing = accessible(rpm).editableTextInterface();
    QVERIFY(typing != nullptr);
    // Inserting at offset 0 into the empty field leaves exactly 8000, which the next check
    // confirms.
    typing->insertText(0, QStringLiteral("8000"));
    QCOMPARE(rpm.text(), QStringLiteral("8000"));

    auto& speedSelector = component<QRadioButton>(*form_, "SnelheidRadioButton");
    QAccessibleActionInterface* choose = accessible(speedSelector).actionInterface();
    QVERIFY(choose != nullptr);
    QVERIFY(choose->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The toggle action is the route assistive technology uses to check a radio button.
    choose->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(speedSelector.isChecked());  // the toolkit animates the click

    // Button4 is the Speed page's CALC! button.
    QAccessibleActionInterface* press = accessible(*form_->Button4).actionInterface();
    QVERIFY(press != nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    // Read through the accessible Value rather than the widget. The figure equals 8000 / 4,1 × 10
    // / 44 × 2,15 × 60 / 1000 with the page's default ratio, sprockets and circumference, about
    // 57,21.
    QTRY_COMPARE(accessible(component<QLineEdit>(*form_, "SnelheidEdit")).text(QAccessible::Value),
                 QStringLiteral("57,21"));
}

void AccessibilityTest::keyboardAloneComputesEveryQuantity_data() {
    QTest::addColumn<KeyboardComputation>("computation");
    // Pages 0 to 3 are the four calculation pages; each row types only the fields the computation
    // needs.
    QTest::newRow("port height") << KeyboardComputation{
        .page = 0,
        .typed = {{"DeckEdit", "1"}, {"TimingEdit", "120"}},
        .target = "PoorthoogteEdit",
        .expected = "31,11"};
    QTest::newRow("intake height") << KeyboardComputation{
        .page = 1,
        .typed = {{"TimingEdit1", "130"}, {"ZuigerlengteEdit", "40"}, {"DeckEdit2", "1"}},
        .target = "InlaathoogteEdit",
        .expected = "53,73"};
    QTest::newRow("actual width") << KeyboardComputation{
        .page = 2,
        .typed = {{"PoortmapbreedteEdit", "20"}, {"BoringEdit", "40"}},
        .target = "WerkelijkebreedteEdit",
        .expected = "19,18"};
    QTest::newRow("road speed") << KeyboardComputation{.page = 3,
                                                       .typed = {{"ToerenEdit", "8000"}},
                                                       .target = "SnelheidEdit",
                                                       .expected = "57,21"};
}

// From the start state: Ctrl+Tab to the page, Tab from field to field, F4 in the wanted field
// to select its quantity, Enter to compute.
void AccessibilityTest::keyboardAloneComputesEveryQuantity() {
    QFETCH(KeyboardComputation, computation);

    // Each Ctrl+Tab moves one page on, repeated until the row's page is current.
    while (form_->PageControl1->currentIndex() != computation.page)
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
    for (const auto& [field, text] : computation.typed) {
        QVERIFY2(tabTo(field), qPrintable(field));
        // Ctrl+A selects any text already in the field so the typed text replaces it instead of
        // adding to it.
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), text);
    }
    QVERIFY2(tabTo(computation.target), qPrintable(computation.target));
    // F4 in a computable field checks that field's selector.
    QTest::keyClick(focused(), Qt::Key_F4);
    // F4 must leave the focus where it is, since the Return that follows goes to the focused
    // field.
    QCOMPARE(focused()->objectName(), computation.target);
    // Return in the field runs the computation, as CALC! would.
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(component<QLineEdit>(*form_, qPrintable(computation.target)).text(),
             computation.expected);
}

void AccessibilityTest::selectKeyLeavesOtherControlsAlone_data() {
    QTest::addColumn<QString>("focus");
    // Three places where F4 must do nothing: a field with no selector, the CALC! button and the
    // tab widget's tab bar.
    QTest::newRow("field never computed") << "InterneverhoudingEdit";
    QTest::newRow("CALC! button") << "Button4";
    QTest::newRow("tab row") << "qt_tabwidget_tabbar";
}

// F4 outside a computable field checks nothing and the text stays as it was.
void AccessibilityTest::selectKeyLeavesOtherControlsAlone() {
    QFETCH(QString, focus);
    // Every radio button on the Speed page starts unchecked, so any checked one afterwards was
    // checked by F4.
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    auto& target = component<QWidget>(*form_, qPrintable(focus));
    // The focus is set directly so that F4 reaches the control by way of the focus, not by a Tab
    // path.
    target.setFocus();
    QTest::keyClick(&target, Qt::Key_F4);
    for (const QRadioButton* selector : form_->TabSheet4->findChildren<QRadioButton*>())
        QVERIFY2(!selector->isChecked(), qPrintable(selector->objectName()));
    // The never-computed field keeps its default text, trailing blanks included.
    QCOMPARE(component<QLineEdit>(*form_, "InterneverhoudingEdit").text(),
             QStringLiteral("4,1    "));
}

int main(int argc, char** argv) { return runWindowTests<AccessibilityTest>(argc, argv); }

#include "accessibility_test.moc"
