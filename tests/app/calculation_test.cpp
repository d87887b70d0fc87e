// The CALC! buttons: one real computation per page, the empty-field dialog, the error box and
// the decimal separator, all driven through the widgets and read from the real dialogs.
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "window_fixture.h"

using namespace motrel::app;
using namespace motrel::app::testing;

namespace {

using Texts = QMap<QString, QString>;  // field name -> text

Texts fieldTexts(const TForm1& form) {
    Texts texts;
    for (const QLineEdit* field : form.findChildren<QLineEdit*>()) {
        if (!field->objectName().isEmpty()) texts.insert(field->objectName(), field->text());
    }
    return texts;
}

QPushButton* calcButton(const TForm1& form, int page) {
    return QList<QPushButton*>{form.Button1, form.Button2, form.Button3, form.Button4}.at(page);
}

}  // namespace

// A calculation: the page on show, the texts typed into its empty fields, the wanted quantity's
// selector and field, and the text expected there.
struct Computation {
    char separator = ',';
    int page = 0;
    Texts typed;
    QString selector;
    QString target;
    QString expected;
    bool byEnter = false;
};

// Texts that make CALC! fail, set into the page's fields, and the error box's message.
struct FailingInput {
    char separator = ',';
    int page = 0;
    Texts texts;
    QString selector;
    QString message;
};

Q_DECLARE_METATYPE(Computation)
Q_DECLARE_METATYPE(FailingInput)

class CalculationTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        const QList<SeenDialog> unexpected = dialogs_.take();
        QVERIFY2(unexpected.isEmpty(), qPrintable(describe(unexpected)));
    }

    void computesIntoTheSelectedField_data();
    void computesIntoTheSelectedField();
    void defaultTextsUseTheSeparatorInForce_data();
    void defaultTextsUseTheSeparatorInForce();
    void tooManyEmptyFieldsShowTheErrorDialog_data();
    void tooManyEmptyFieldsShowTheErrorDialog();
    void errorsShowTheErrorBoxAndChangeNothing_data();
    void errorsShowTheErrorBoxAndChangeNothing();
    void errorBoxQuotesAPastedNulWhole();

private:
    DialogCloser dialogs_;
};

void CalculationTest::computesIntoTheSelectedField_data() {
    QTest::addColumn<Computation>("computation");
    const Texts transfer{{"DeckEdit", "1"}, {"TimingEdit", "120"}};
    const Texts intake{{"DeckEdit2", "1"}, {"ZuigerlengteEdit", "40"}, {"TimingEdit1", "130"}};
    const Texts portWidth{{"BoringEdit", "40"}, {"PoortmapbreedteEdit", "20"}};
    const Texts speed{{"ToerenEdit", "8000"}};
    for (bool byEnter : {false, true}) {
        const char* how = byEnter ? "Enter" : "click";
        QTest::addRow("port height, %s", how) << Computation{.page = 0,
                                                             .typed = transfer,
                                                             .selector = "PoorthoogteRadioButton",
                                                             .target = "PoorthoogteEdit",
                                                             .expected = "31,11",
                                                             .byEnter = byEnter};
        QTest::addRow("intake height, %s", how)
            << Computation{.page = 1,
                           .typed = intake,
                           .selector = "InlaathoogteRadioButton",
                           .target = "InlaathoogteEdit",
                           .expected = "53,73",
                           .byEnter = byEnter};
        QTest::addRow("actual width, %s", how)
            << Computation{.page = 2,
                           .typed = portWidth,
                           .selector = "WerkelijkebreedteRadioButton",
                           .target = "WerkelijkebreedteEdit",
                           .expected = "19,18",
                           .byEnter = byEnter};
        QTest::addRow("road speed, %s", how) << Computation{.page = 3,
                                                            .typed = speed,
                                                            .selector = "SnelheidRadioButton",
                                                            .target = "SnelheidEdit",
                                                            .expected = "57,21",
                                                            .byEnter = byEnter};
    }
    // Where the separator is a full stop the Speed page's defaults are written with it.
    QTest::newRow("road speed, full stop") << Computation{.separator = '.',
                                                          .page = 3,
                                                          .typed = speed,
                                                          .selector = "SnelheidRadioButton",
                                                          .target = "SnelheidEdit",
                                                          .expected = "57.21"};
    QTest::newRow("actual width, full stop")
        << Computation{.separator = '.',
                       .page = 2,
                       .typed = portWidth,
                       .selector = "WerkelijkebreedteRadioButton",
                       .target = "WerkelijkebreedteEdit",
                       .expected = "19.18",
                       .byEnter = true};
}

void CalculationTest::computesIntoTheSelectedField() {
    QFETCH(Computation, computation);
    // State: the page on show, the known quantities typed, the wanted one's selector clicked.
    auto form = showForm(computation.separator);
    form->PageControl1->setCurrentIndex(computation.page);
    QLineEdit* last = nullptr;
    for (auto [name, text] : computation.typed.asKeyValueRange()) {
        last = &component<QLineEdit>(*form, qPrintable(name));
        QTest::keyClicks(last, text);
    }
    QTest::mouseClick(&component<QRadioButton>(*form, qPrintable(computation.selector)),
                      Qt::LeftButton, {}, QPoint(8, 8));
    Texts texts = fieldTexts(*form);
    // Action: CALC! by the mouse, or Enter in the last field typed into.
    if (computation.byEnter) {
        QTest::keyClick(last, Qt::Key_Return);
    } else {
        QTest::mouseClick(calcButton(*form, computation.page), Qt::LeftButton);
    }
    // Expected: the result in the target field and no other field changed.
    texts[computation.target] = computation.expected;
    QCOMPARE(fieldTexts(*form), texts);
}

void CalculationTest::defaultTextsUseTheSeparatorInForce_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<Texts>("defaults");
    const Texts common{{"VoortandwielEdit", "10"}, {"AchtertandwielEdit", "44"},
                       {"SlagEdit", "38"},         {"DrijfstanglengteEdit", "85"},
                       {"SlagEdit2", "38"},        {"DrijfstangEdit2", "85"}};
    Texts comma = common;
    comma.insert({{"InterneverhoudingEdit", "4,1    "}, {"OmtrekEdit", "2,15"}});
    Texts fullStop = common;
    fullStop.insert({{"InterneverhoudingEdit", "4.1    "}, {"OmtrekEdit", "2.15"}});
    QTest::newRow("comma") << ',' << comma;
    QTest::newRow("full stop") << '.' << fullStop;
}

void CalculationTest::defaultTextsUseTheSeparatorInForce() {
    QFETCH(char, separator);
    QFETCH(Texts, defaults);
    TForm1 form(separator);
    Texts nonEmpty;
    for (auto [name, text] : fieldTexts(form).asKeyValueRange()) {
        if (!text.isEmpty()) nonEmpty.insert(name, text);
    }
    QCOMPARE(nonEmpty, defaults);
}

void CalculationTest::tooManyEmptyFieldsShowTheErrorDialog_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("message");
    QTest::newRow("Port width") << 2 << "There are too many fields left empty, fill them out.   ";
    QTest::newRow("Speed , RPM") << 3 << "There are too many fields left empty, fill the out.    ";
}

void CalculationTest::tooManyEmptyFieldsShowTheErrorDialog() {
    QFETCH(int, page);
    QFETCH(QString, message);
    // State: the page as at start, with two or more fields empty.
    auto form = showForm(',');
    form->PageControl1->setCurrentIndex(page);
    const Texts before = fieldTexts(*form);
    // Action: CALC!.
    QTest::mouseClick(calcButton(*form, page), Qt::LeftButton);
    // Expected: the dialog, closed with Escape, and no field changed.
    QCOMPARE(dialogs_.take(), QList{calcDialog(CalcDialog::EmptyField, message)});
    QCOMPARE(fieldTexts(*form), before);
}

void CalculationTest::errorsShowTheErrorBoxAndChangeNothing_data() {
    QTest::addColumn<FailingInput>("input");
    QTest::newRow("comma where the separator is a full stop")
        << FailingInput{.separator = '.',
                        .page = 3,
                        .texts = {{"ToerenEdit", "1,5"}},
                        .selector = "SnelheidRadioButton",
                        .message = "'1,5' is not a valid floating point value."};
    QTest::newRow("no rear sprocket")
        << FailingInput{.page = 3,
                        .texts = {{"ToerenEdit", "8000"}, {"AchtertandwielEdit", "0"}},
                        .selector = "SnelheidRadioButton",
                        .message = "Floating point division by zero."};
    QTest::newRow("actual width above the bore")
        << FailingInput{.page = 2,
                        .texts = {{"WerkelijkebreedteEdit", "41"}, {"BoringEdit", "40"}},
                        .selector = "PoortmapbreedteRadioButton",
                        .message = "Invalid floating point operation."};
    QTest::newRow("quoted text is no markup")
        << FailingInput{.page = 0,
                        .texts = {{"DeckEdit", "<b>1</b>"}, {"TimingEdit", "120"}},
                        .selector = "PoorthoogteRadioButton",
                        .message = "'<b>1</b>' is not a valid floating point value."};
}

void CalculationTest::errorsShowTheErrorBoxAndChangeNothing() {
    QFETCH(FailingInput, input);
    // State: texts that make the computation fail, a selector checked.
    auto form = showForm(input.separator);
    form->PageControl1->setCurrentIndex(input.page);
    for (auto [name, text] : input.texts.asKeyValueRange()) {
        component<QLineEdit>(*form, qPrintable(name)).setText(text);
    }
    auto& checked = component<QRadioButton>(*form, qPrintable(input.selector));
    checked.setChecked(true);
    const Texts before = fieldTexts(*form);
    // Action: CALC!.
    QTest::mouseClick(calcButton(*form, input.page), Qt::LeftButton);
    // Expected: the error box, then the window exactly as before.
    QCOMPARE(dialogs_.take(), QList{calcDialog(CalcDialog::ErrorBox, input.message)});
    QCOMPARE(fieldTexts(*form), before);
    QVERIFY(checked.isChecked());
    QCOMPARE(form->PageControl1->currentIndex(), input.page);
}

// State: the Speed page, a text with a NUL inside pasted into the RPM field, the speed
// selector checked. Action: CALC!. Expected: the error box quotes the whole text, the NUL and
// what follows it included, and the field keeps it.
void CalculationTest::errorBoxQuotesAPastedNulWhole() {
    const QString pasted = QStringLiteral("80") + QChar(0) + QStringLiteral("00");
    auto form = showForm(',');
    form->PageControl1->setCurrentWidget(form->TabSheet4);
    auto& rpm = component<QLineEdit>(*form, "ToerenEdit");
    QGuiApplication::clipboard()->setText(pasted);
    QTest::mouseClick(&rpm, Qt::LeftButton, {}, rpm.rect().center());
    QTest::keyClick(&rpm, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rpm.text(), pasted);
    component<QRadioButton>(*form, "SnelheidRadioButton").setChecked(true);
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    const QString message =
        u'\'' + pasted + QStringLiteral("' is not a valid floating point value.");
    QCOMPARE(dialogs_.take(), QList{calcDialog(CalcDialog::ErrorBox, message)});
    QCOMPARE(rpm.text(), pasted);
}

int main(int argc, char** argv) { return runWindowTests<CalculationTest>(argc, argv); }

#include "calculation_test.moc"
