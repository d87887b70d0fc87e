// The window as the user meets it: its start state, where Enter and Tab go, and the pages.
#include <QtCore/private/qlocale_p.h>

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <optional>

#include "window_fixture.h"

using namespace motrel::app;
using namespace motrel::app::testing;

namespace {

// A key pressed on a page, with the focus on a control of it, and the CALC! button it presses.
struct KeyPress {
    int page = 0;
    QString focus;  // empty: the tab row
    Qt::Key key = Qt::Key_Return;
    Qt::KeyboardModifiers modifiers;
    QString pressed;  // empty: no button
};

std::optional<QByteArray> environmentVariable(const char* name) {
    if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
    return qgetenv(name);
}

// Makes the named locale (or, given none, the one the environment had) the system's, as a user
// changing the desktop's settings does, and lets the toolkit announce the change to the windows.
void setSystemLocale(const std::optional<QByteArray>& name) {
    if (name) {
        qputenv("LC_ALL", *name);
    } else {
        qunsetenv("LC_ALL");
    }
    // The toolkit reads the environment once and keeps the system locale's data; a transient
    // system locale marks that data stale, so that the next reading takes the new environment.
    { const QSystemLocale stale; }
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
    QCoreApplication::processEvents();
}

}  // namespace

Q_DECLARE_METATYPE(KeyPress)

class WindowTest : public FormTestCase {
    Q_OBJECT

private slots:
    void startsOnTheAboutPageWithTheTabRowFocused();
    void windowHasFixedSizeAndPlace();
    void pagesHaveTheirCaptionsInOrder();
    void enterPressesTheButtonOfThePageOnShow_data();
    void enterPressesTheButtonOfThePageOnShow();
    void tabSkipsUncheckedSelectorsOnTheSpeedPage_data();
    void tabSkipsUncheckedSelectorsOnTheSpeedPage();
    void clickingASelectorChecksAndFocusesIt();
    void selectorsExcludeEachOtherOnlyWithinAPage();
    void ctrlTabSwitchesPages_data();
    void ctrlTabSwitchesPages();
    void pageSwitchKeepsTextsAndCheckedSelector();
    void localeChangeReachesTheNextCalc();
    void windowFontIsTheOneThePagesAreMeasuredFor();
    void captionsAreNeitherCutNorOverlapping();
    void labelsAreAsWideAsTheirCaptionAsksFor();
    void ctrlQClosesTheWindow();
};

// State: the window with the focus in a field. Action: Ctrl+Q. Expected: the window closes, as
// with Alt+F4, without a question.
void WindowTest::ctrlQClosesTheWindow() {
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    component<QLineEdit>(*form_, "ToerenEdit").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form_->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void WindowTest::startsOnTheAboutPageWithTheTabRowFocused() {
    QCOMPARE(form_->PageControl1->currentWidget(), form_->TabSheet5);
    QCOMPARE(form_->StatusBar1->currentMessage(), QString());
    QCOMPARE(QApplication::focusWidget(), form_->PageControl1->findChild<QTabBar*>());
    for (const QRadioButton* selector : form_->findChildren<QRadioButton*>()) {
        QVERIFY2(!selector->isChecked(), qPrintable(selector->objectName()));
    }
}

void WindowTest::windowHasFixedSizeAndPlace() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Dorvik's Motrel Calculator"));
    QCOMPARE(form_->size(), QSize(388, 365));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QCOMPARE(form_->pos(), QPoint(318, 159));
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form_->Panel1->geometry(), QRect(0, 0, 388, 344));
    QCOMPARE(form_->StatusBar1->geometry(), QRect(0, 344, 388, 21));
    QVERIFY(!form_->StatusBar1->isSizeGripEnabled());
    // Cut by the panel on the left, the right and the bottom.
    QCOMPARE(form_->PageControl1->geometry(), QRect(-1, 8, 519, 368));
}

void WindowTest::pagesHaveTheirCaptionsInOrder() {
    const QStringList names{QStringLiteral("TabSheet1"), QStringLiteral("TabSheet2"),
                            QStringLiteral("TabSheet3"), QStringLiteral("TabSheet4"),
                            QStringLiteral("TabSheet5")};
    const QStringList captions{QStringLiteral(" Transfer / Exhaust "),
                               QStringLiteral("   Intake   "), QStringLiteral(" Port width "),
                               QStringLiteral("   Speed , RPM  "), QStringLiteral("  About   ")};
    QCOMPARE(form_->PageControl1->count(), 5);
    for (int page = 0; page < 5; ++page) {
        QCOMPARE(form_->PageControl1->widget(page)->objectName(), names.at(page));
        QCOMPARE(form_->PageControl1->tabText(page), captions.at(page));
    }
}

void WindowTest::enterPressesTheButtonOfThePageOnShow_data() {
    QTest::addColumn<KeyPress>("press");
    QTest::newRow("field on the Intake page")
        << KeyPress{.page = 1, .focus = "InlaathoogteEdit", .pressed = "Button2"};
    QTest::newRow("keypad Enter in a field") << KeyPress{.page = 0,
                                                         .focus = "SlagEdit",
                                                         .key = Qt::Key_Enter,
                                                         .modifiers = Qt::KeypadModifier,
                                                         .pressed = "Button1"};
    QTest::newRow("checked selector on Port width")
        << KeyPress{.page = 2, .focus = "WerkelijkebreedteRadioButton", .pressed = "Button3"};
    QTest::newRow("on the CALC! button")
        << KeyPress{.page = 3, .focus = "Button4", .pressed = "Button4"};
    QTest::newRow("tab row of a calculator page") << KeyPress{.page = 3, .pressed = "Button4"};
    QTest::newRow("About page") << KeyPress{.page = 4};
    QTest::newRow("Shift+Enter") << KeyPress{
        .page = 3, .focus = "ToerenEdit", .modifiers = Qt::ShiftModifier};
    QTest::newRow("Ctrl+Enter") << KeyPress{
        .page = 3, .focus = "ToerenEdit", .modifiers = Qt::ControlModifier};
    QTest::newRow("Alt+Enter") << KeyPress{
        .page = 3, .focus = "ToerenEdit", .modifiers = Qt::AltModifier};
    QTest::newRow("Shift+Enter on the button")
        << KeyPress{.page = 3, .focus = "Button4", .modifiers = Qt::ShiftModifier};
    QTest::newRow("Escape in a field")
        << KeyPress{.page = 3, .focus = "ToerenEdit", .key = Qt::Key_Escape};
    QTest::newRow("Escape on the button")
        << KeyPress{.page = 3, .focus = "Button4", .key = Qt::Key_Escape};
}

void WindowTest::enterPressesTheButtonOfThePageOnShow() {
    QFETCH(KeyPress, press);
    // State: a page on show, the focus on one of its controls (a selector checked first).
    form_->PageControl1->setCurrentIndex(press.page);
    QWidget* target = press.focus.isEmpty() ? form_->PageControl1->findChild<QTabBar*>()
                                            : form_->findChild<QWidget*>(press.focus);
    QVERIFY(target);
    if (auto* selector = qobject_cast<QRadioButton*>(target)) selector->setChecked(true);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    const QList<QPushButton*> buttons{form_->Button1, form_->Button2, form_->Button3,
                                      form_->Button4};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* button : buttons) {
        spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    }
    // Action: the key.
    QTest::keyClick(target, press.key, press.modifiers);
    // Expected: the one button pressed, or none. Pressed at start, every page shows its
    // empty-field dialog, which the closer closes.
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const int expected = buttons.at(i)->objectName() == press.pressed ? 1 : 0;
        QVERIFY2(spies.at(static_cast<std::size_t>(i))->count() == expected,
                 qPrintable(buttons.at(i)->objectName()));
    }
    QCOMPARE(dialogs_.take().size(), press.pressed.isEmpty() ? 0 : 1);
}

void WindowTest::tabSkipsUncheckedSelectorsOnTheSpeedPage_data() {
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QStringList>("sequence");  // from SnelheidEdit round to it again
    const QString tabRow = QStringLiteral("qt_tabwidget_tabbar");
    QTest::newRow("none checked")
        << QString()
        << QStringList{
               "SnelheidEdit",          "ToerenEdit", "VoortandwielEdit", "AchtertandwielEdit",
               "InterneverhoudingEdit", "OmtrekEdit", "Button4",          tabRow,
               "SnelheidEdit"};
    QTest::newRow("front sprocket checked") << "VoortandwielRadioButton"
                                            << QStringList{"SnelheidEdit",
                                                           "ToerenEdit",
                                                           "VoortandwielRadioButton",
                                                           "VoortandwielEdit",
                                                           "AchtertandwielEdit",
                                                           "InterneverhoudingEdit",
                                                           "OmtrekEdit",
                                                           "Button4",
                                                           tabRow,
                                                           "SnelheidEdit"};
    QTest::newRow("speed checked")
        << "SnelheidRadioButton"
        << QStringList{
               "SnelheidEdit",          "ToerenEdit",  "VoortandwielEdit", "AchtertandwielEdit",
               "InterneverhoudingEdit", "OmtrekEdit",  "Button4",          tabRow,
               "SnelheidRadioButton",   "SnelheidEdit"};
}

void WindowTest::tabSkipsUncheckedSelectorsOnTheSpeedPage() {
    QFETCH(QString, checked);
    QFETCH(QStringList, sequence);
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    if (!checked.isEmpty()) component<QRadioButton>(*form_, qPrintable(checked)).setChecked(true);
    component<QLineEdit>(*form_, "SnelheidEdit").setFocus();
    for (const QString& expected : sequence.mid(1)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
    // Shift+Tab goes the same way back.
    for (qsizetype i = sequence.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), sequence.at(i));
    }
}

void WindowTest::clickingASelectorChecksAndFocusesIt() {
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    auto& selector = component<QRadioButton>(*form_, "ToerenRadioButton");
    QTest::mouseClick(&selector, Qt::LeftButton, {}, QPoint(8, 8));
    QVERIFY(selector.isChecked());
    QCOMPARE(QApplication::focusWidget(), &selector);
    // The other selectors stay out of the tab sequence.
    QVERIFY(!(component<QRadioButton>(*form_, "SnelheidRadioButton").focusPolicy() & Qt::TabFocus));
}

void WindowTest::selectorsExcludeEachOtherOnlyWithinAPage() {
    auto& speed = component<QRadioButton>(*form_, "SnelheidRadioButton");
    auto& rpm = component<QRadioButton>(*form_, "ToerenRadioButton");
    auto& width = component<QRadioButton>(*form_, "WerkelijkebreedteRadioButton");
    speed.setChecked(true);
    width.setChecked(true);
    rpm.setChecked(true);
    QVERIFY(!speed.isChecked());
    QVERIFY(rpm.isChecked());
    QVERIFY(width.isChecked());
    QVERIFY(!(speed.focusPolicy() & Qt::TabFocus));  // unchecked: out of the tab sequence
}

void WindowTest::ctrlTabSwitchesPages_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("to");
    QTest::newRow("next, round from About") << 4 << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("next") << 1 << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    QTest::newRow("previous") << 4 << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
                              << 3;
}

void WindowTest::ctrlTabSwitchesPages() {
    QFETCH(int, from);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, to);
    form_->PageControl1->setCurrentIndex(from);
    const Qt::Key key = modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCOMPARE(form_->PageControl1->currentIndex(), to);
}

void WindowTest::pageSwitchKeepsTextsAndCheckedSelector() {
    // State: texts typed and a selector checked on the Speed , RPM page.
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    auto& rpm = component<QLineEdit>(*form_, "ToerenEdit");
    QTest::keyClicks(&rpm, QStringLiteral("8000"));
    auto& selector = component<QRadioButton>(*form_, "SnelheidRadioButton");
    QTest::mouseClick(&selector, Qt::LeftButton, {}, QPoint(8, 8));
    // Action: to another page and back.
    form_->PageControl1->setCurrentWidget(form_->TabSheet1);
    QVERIFY(!rpm.isVisible());
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    // Expected: all as it was.
    QCOMPARE(rpm.text(), QStringLiteral("8000"));
    QVERIFY(selector.isChecked());
}

// State: the window made under a locale whose separator is a full stop, the Speed page with
// RPM 8000 and the speed selector checked. Action: the system locale switched to a German,
// then to an American one; after each, the gear ratio and circumference typed with the new
// separator and CALC! pressed. Expected: each CALC! reads and writes with the new separator.
void WindowTest::localeChangeReachesTheNextCalc() {
    const std::optional<QByteArray> atStart = environmentVariable("LC_ALL");
    const auto restore = qScopeGuard([&atStart] { setSystemLocale(atStart); });
    struct Step {
        const char* locale;
        char separator;
        const char* gearRatio;
        const char* circumference;
        const char* speed;
    };
    const Step steps[] = {
        {.locale = "de_DE.UTF-8",
         .separator = ',',
         .gearRatio = "4,1",
         .circumference = "2,15",
         .speed = "57,21"},
        {.locale = "en_US.UTF-8",
         .separator = '.',
         .gearRatio = "4.1",
         .circumference = "2.15",
         .speed = "57.21"},
    };
    form_.reset();
    setSystemLocale("en_US.UTF-8");
    openForm('.');
    form_->PageControl1->setCurrentWidget(form_->TabSheet4);
    component<QLineEdit>(*form_, "ToerenEdit").setText(QStringLiteral("8000"));
    component<QRadioButton>(*form_, "SnelheidRadioButton").setChecked(true);
    for (const Step& step : steps) {
        setSystemLocale(QByteArray(step.locale));
        QVERIFY2(QLocale::system().decimalPoint() == QChar::fromLatin1(step.separator),
                 "the toolkit did not take the new system locale");
        QCOMPARE(form_->decimalSeparator(), step.separator);
        component<QLineEdit>(*form_, "InterneverhoudingEdit").setText(step.gearRatio);
        component<QLineEdit>(*form_, "OmtrekEdit").setText(step.circumference);
        // The last result, written with the other separator, would not read.
        component<QLineEdit>(*form_, "SnelheidEdit").clear();
        QTest::mouseClick(form_->Button4, Qt::LeftButton);
        const QList<SeenDialog> dialogs = dialogs_.take();
        QVERIFY2(dialogs.isEmpty(), qPrintable(describe(dialogs)));
        QCOMPARE(component<QLineEdit>(*form_, "SnelheidEdit").text(), QString(step.speed));
    }
}

int main(int argc, char** argv) { return runWindowTests<WindowTest>(argc, argv); }

// The captions are sized for Liberation Sans; a fallback font would be wider.
void WindowTest::windowFontIsTheOneThePagesAreMeasuredFor() {
    const QFontInfo font(form_->TabSheet1->font());
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), 11);
}

// At any scale factor: every caption shows whole inside its page and covers no other control.
void WindowTest::captionsAreNeitherCutNorOverlapping() {
    for (QWidget* page : {form_->TabSheet1, form_->TabSheet2, form_->TabSheet3, form_->TabSheet4}) {
        form_->PageControl1->setCurrentWidget(page);
        const QList<QWidget*> controls = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            const QString name = label->objectName();
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(name));
            QVERIFY2(page->rect().contains(label->geometry()), qPrintable(name));
            for (const QWidget* other : controls) {
                if (other == label) continue;
                QVERIFY2(!label->geometry().intersects(other->geometry()),
                         qPrintable(name + QStringLiteral(" covers ") + other->objectName()));
            }
        }
    }
}

// A label is sized from its caption's advance, without laying out its text; the width must be
// the one the label itself asks for, or a hover area would lose a pixel at its right edge.
void WindowTest::labelsAreAsWideAsTheirCaptionAsksFor() {
    for (QWidget* page : {form_->TabSheet1, form_->TabSheet2, form_->TabSheet3, form_->TabSheet4}) {
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            const int asked = std::max(label->sizeHint().width(),
                                       label->fontMetrics().horizontalAdvance(label->text()));
            QVERIFY2(label->width() == asked, qPrintable(QStringLiteral("%1: %2 instead of %3")
                                                             .arg(label->objectName())
                                                             .arg(label->width())
                                                             .arg(asked)));
        }
    }
}

#include "window_test.moc"
