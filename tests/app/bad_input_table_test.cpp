// The README's table of bad input, typed row by row into the real window: each row must end in
// the message the table gives and leave every field as it was.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "accessible_names.h"
#include "page_table.h"
#include "window_fixture.h"

using namespace motrel::app;
using namespace motrel::app::testing;

namespace {

// One README row: the page's tab caption, texts typed by field caption, the caption of the
// computed field and the message expected.
struct TableRow {
    QString page;
    QList<QPair<QString, QString>> typed;  // caption, text
    QString computed;                      // caption of the computed field
    QString message;
};

// Backticks are removed only when they stand at both ends: "`x`" becomes "x", while a lone "`" is
// shorter than two and is kept.
QString withoutBackticks(QString cell) {
    cell = cell.trimmed();
    if (cell.size() >= 2 && cell.startsWith(u'`') && cell.endsWith(u'`'))
        cell = cell.mid(1, cell.size() - 2);
    return cell;
}

// "RPM `8000`; Front sprkt empty"
QList<QPair<QString, QString>> typedTexts(const QString& cell) {
    // The lazy caption stops at the last space before the backticks: "RPM `8000`" gives caption
    // "RPM" and text "8000".
    static const QRegularExpression item(QStringLiteral("^(.+?) `(.*)`$"));
    QList<QPair<QString, QString>> typed;
    for (const QString& part : cell.split(u';', Qt::SkipEmptyParts)) {
        const QString text = part.trimmed();
        // "Front sprkt empty" drops the six characters of " empty" and pairs "Front sprkt" with an
        // empty text, which clears that field.
        if (text.endsWith(QStringLiteral(" empty"))) {
            typed.append({text.chopped(6), QString()});
            continue;
        }
        const QRegularExpressionMatch match = item.match(text);
        // A cell that fits neither form ends the run.
        if (!match.hasMatch()) qFatal("unreadable typed cell: %s", qPrintable(text));
        typed.append({match.captured(1), match.captured(2)});
    }
    return typed;
}

QList<TableRow> readmeTable() {
    QFile readme(QStringLiteral(MOTREL_README));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("no README at %s", MOTREL_README);
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype begin = text.indexOf(QStringLiteral("<!-- bad-input:begin -->"));
    const qsizetype end = text.indexOf(QStringLiteral("<!-- bad-input:end -->"));
    // Both markers must be present, the end one after the begin one.
    if (begin < 0 || end < begin) qFatal("the README has no bad-input table");

    QList<TableRow> rows;
    const QStringList lines = text.mid(begin, end - begin).split(u'\n');
    // mid(3) skips the marker line, the table head and its rule; after that only lines starting
    // with '|' are rows.
    for (const QString& line : lines.mid(3)) {  // after the marker, the head and the rule
        if (!line.startsWith(u'|')) continue;
        const QStringList cells = line.split(u'|');  // empty first and last cells
        // Five cells split into seven pieces; piece 1 is not read, and pieces 2 to 5 are page,
        // typed texts, computed field and message.
        if (cells.size() != 7) qFatal("a bad-input row needs five cells: %s", qPrintable(line));
        rows.append({.page = cells[2].trimmed(),
                     .typed = typedTexts(cells[3]),
                     .computed = cells[4].trimmed(),
                     .message = withoutBackticks(cells[5])});
    }
    return rows;
}

// The field a caption label on the page stands for.
QLineEdit* fieldCaptioned(const QWidget& page, const QString& caption) {
    for (QLabel* label : page.findChildren<QLabel*>()) {
        // The caption label's buddy is the field; qobject_cast gives null when the buddy is no
        // QLineEdit, which the caller reports.
        if (spokenCaption(*label) == caption) return qobject_cast<QLineEdit*>(label->buddy());
    }
    return nullptr;
}

QWidget* pageCaptioned(const TForm1& form, const QString& caption) {
    for (int i = 0; i < form.PageControl1->count(); ++i) {
        // Tab texts are trimmed before the comparison, as the README captions carry no outer
        // blanks.
        if (form.PageControl1->tabText(i).trimmed() == caption) return form.PageControl1->widget(i);
    }
    return nullptr;
}

QStringList fieldTexts(const QWidget& page) {
    QStringList texts;
    // Texts in findChildren order, so two calls on the same page compare field by field.
    for (const QLineEdit* field : page.findChildren<QLineEdit*>()) texts.append(field->text());
    return texts;
}

}  // namespace

Q_DECLARE_METATYPE(TableRow)

class BadInputTableTest : public QObject {
    Q_OBJECT

private slots:
    // Any dialog left untaken by the test fails it, with the dialogs described in the message.
    void cleanup() {
        const QList<SeenDialog> unexpected = dialogs_.take();
        QVERIFY2(unexpected.isEmpty(), qPrintable(describe(unexpected)));
    }

    void eachRowShowsItsMessage_data();
    void eachRowShowsItsMessage();

private:
    DialogCloser dialogs_;
};

void BadInputTableTest::eachRowShowsItsMessage_data() {
    QTest::addColumn<TableRow>("row");
    const QList<TableRow> rows = readmeTable();
    // An empty table would make the test pass having checked nothing.
    QVERIFY(!rows.isEmpty());
    for (const TableRow& row : rows) {
        QTest::addRow("%s: %s", qPrintable(row.page), qPrintable(row.message)) << row;
    }
}

void BadInputTableTest::eachRowShowsItsMessage() {
    QFETCH(TableRow, row);
    // A fresh window for each row, with a comma as separator, so rows cannot affect one another.
    const auto form = showForm(',');
    QWidget* page = pageCaptioned(*form, row.page);
    QVERIFY2(page != nullptr, qPrintable(row.page));
    form->PageControl1->setCurrentWidget(page);
    for (const auto& [caption, text] : row.typed) {
        QLineEdit* field = fieldCaptioned(*page, caption);
        QVERIFY2(field != nullptr, qPrintable(caption));
        field->setText(text);
    }
    QLineEdit* computed = fieldCaptioned(*page, row.computed);
    QVERIFY2(computed != nullptr, qPrintable(row.computed));
    // The computed field's table entry gives the name of the radio button that selects it.
    const FieldRow* field = fieldRow(computed->objectName().toStdString());
    QVERIFY(field != nullptr && !field->selector.name.empty());
    component<QRadioButton>(*page, field->selector.name).setChecked(true);

    const QStringList before = fieldTexts(*page);
    // The page's first push button is taken as its CALC! button.
    page->findChild<QPushButton*>()->click();
    const QList<SeenDialog> dialogs = dialogs_.take();
    QCOMPARE(dialogs.size(), 1);
    // The one dialog must be a recognised calculation dialog, otherwise it is described in the
    // failure.
    QVERIFY2(calcDialogKind(dialogs.first()).has_value(), qPrintable(describe(dialogs.first())));
    // The table leaves out the blanks a message ends in.
    QCOMPARE(dialogs.first().text.trimmed(), row.message);
    // The row must leave every field on the page as it was before the press.
    QCOMPARE(fieldTexts(*page), before);
}

int main(int argc, char** argv) { return runWindowTests<BadInputTableTest>(argc, argv); }

#include "bad_input_table_test.moc"
