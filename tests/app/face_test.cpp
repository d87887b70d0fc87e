// How the window looks, read back from its pixels and geometry: every tab caption whole inside
// the panel in either font, one face colour, the link on its sentence's baseline, whole hints,
// legible texts and visible selectors in light, dark and high-contrast schemes.
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>
#include <cmath>

#include "hint_texts.h"
#include "page_table.h"
#include "platform/colours.h"
#include "platform/dialogs.h"
#include "platform/status_bar.h"
#include "qstring_view.h"
#include "window_fixture.h"

using namespace motrel::app;
using namespace motrel::app::testing;

namespace {

// The scheme the test run started with: the toolkit's light default.
const QPalette& startScheme() {
    static const QPalette palette = QApplication::palette();
    return palette;
}

// Colour schemes as desktops hand them to the toolkit.
QPalette scheme(const QString& name) {
    if (name == QLatin1String("light")) return startScheme();
    QPalette palette;
    auto set = [&palette](QPalette::ColorRole role, const char* colour) {
        palette.setColor(role, QColor::fromString(QLatin1String(colour)));
    };
    if (name == QLatin1String("dark")) {  // a dark scheme whose 3D light is a light grey
        set(QPalette::Window, "#424245");
        set(QPalette::WindowText, "#fbfbfb");
        set(QPalette::Base, "#3c3c3c");
        set(QPalette::AlternateBase, "#505050");
        set(QPalette::Text, "#fbfbfb");
        set(QPalette::Button, "#4d4d50");
        set(QPalette::ButtonText, "#fbfbfb");
        set(QPalette::Light, "#979797");
        set(QPalette::Midlight, "#5e5e62");
        set(QPalette::Mid, "#404040");
        set(QPalette::Dark, "#303030");
        set(QPalette::Shadow, "#1a1a1a");
        set(QPalette::Highlight, "#3584e4");
        set(QPalette::HighlightedText, "#ffffff");
        set(QPalette::Link, "#000080");
    } else if (name == QLatin1String("adwaita-dark")) {
        set(QPalette::Window, "#353535");
        set(QPalette::WindowText, "#eeeeec");
        set(QPalette::Base, "#2d2d2d");
        set(QPalette::AlternateBase, "#353535");
        set(QPalette::Text, "#eeeeec");
        set(QPalette::Button, "#353535");
        set(QPalette::ButtonText, "#eeeeec");
        set(QPalette::Light, "#4a4a4a");
        set(QPalette::Midlight, "#3e3e3e");
        set(QPalette::Mid, "#2b2b2b");
        set(QPalette::Dark, "#232323");
        set(QPalette::Shadow, "#000000");
        set(QPalette::Highlight, "#15539e");
        set(QPalette::HighlightedText, "#ffffff");
        set(QPalette::Link, "#1b6acb");
    } else {  // high contrast: white on black
        set(QPalette::Window, "#000000");
        set(QPalette::WindowText, "#ffffff");
        set(QPalette::Base, "#000000");
        set(QPalette::AlternateBase, "#000000");
        set(QPalette::Text, "#ffffff");
        set(QPalette::Button, "#000000");
        set(QPalette::ButtonText, "#ffffff");
        set(QPalette::Light, "#ffffff");
        set(QPalette::Midlight, "#000000");
        set(QPalette::Mid, "#808080");
        set(QPalette::Dark, "#808080");
        set(QPalette::Shadow, "#ffffff");
        set(QPalette::Highlight, "#1aebff");
        set(QPalette::HighlightedText, "#000000");
        set(QPalette::Link, "#ffff00");
    }
    return palette;
}

// A widget's pixels at the screen's density, and a logical rectangle of it in those pixels.
struct Picture {
    QImage image;
    explicit Picture(QWidget& widget) : image(widget.grab().toImage()) {}
    QRect pixels(const QRect& logical) const {
        const qreal ratio = image.devicePixelRatio();
        return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                     qRound(logical.width() * ratio), qRound(logical.height() * ratio)) &
               image.rect();
    }
    QColor at(const QPoint& logical) const {
        return image.pixelColor(pixels(QRect(logical, QSize(1, 1))).topLeft());
    }
};

// The colour most pixels of the area have, and the one that stands out most from it.
struct Ink {
    QColor ground;
    QColor ink;
    double contrast() const { return contrastRatio(ground, ink); }
};

Ink inkIn(const Picture& picture, const QRect& logical) {
    const QRect area = picture.pixels(logical);
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.image.pixel(x, y)];
    }
    Ink found;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) most = it.value(), found.ground = QColor(it.key());
    }
    found.ink = found.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (contrastRatio(found.ground, QColor(it.key())) > found.contrast())
            found.ink = QColor(it.key());
    }
    return found;
}

// The lowest pixel row of the area, in logical units, that holds ink on the given ground.
int lowestInkRow(const Picture& picture, const QRect& logical, const QColor& ground) {
    const QRect area = picture.pixels(logical);
    for (int y = area.bottom(); y >= area.top(); --y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (contrastRatio(ground, picture.image.pixelColor(x, y)) >= 2.0)
                return qFloor(y / picture.image.devicePixelRatio());
        }
    }
    return -1;
}

// Fails the test unless the text in the area stands out from its ground by a contrast of at
// least 4.5:1 and, where a ground is given, stands on that colour.
void verifyLegible(QWidget& widget, const QRect& area, const QString& what,
                   const QColor& ground = QColor()) {
    const Ink ink = inkIn(Picture(widget), area);
    const QString seen = QStringLiteral("%1: %2 on %3, %4:1")
                             .arg(what, ink.ink.name(), ink.ground.name())
                             .arg(ink.contrast(), 0, 'f', 2);
    QVERIFY2(!ground.isValid() || ink.ground == ground,
             qPrintable(seen + QStringLiteral(", the ground should be ") + ground.name()));
    QVERIFY2(ink.contrast() >= legibleContrast, qPrintable(seen));
}

QRect rectIn(const QWidget& widget, const QWidget& ancestor) {
    return QRect(widget.mapTo(&ancestor, QPoint(0, 0)), widget.size());
}

}  // namespace

class FaceTest : public FormTestCase {
    Q_OBJECT

private slots:
    void initTestCase() { startScheme(); }
    void everyTabCaptionShowsWholeInsideThePanel_data();
    void everyTabCaptionShowsWholeInsideThePanel();
    void theFaceIsOneColour_data();
    void theFaceIsOneColour();
    void theLinkStandsOnItsSentencesBaseline();
    void everyHintShowsWhole();
    void aHintTooWideIsElidedAtAWholeCharacter();
    void everyTextIsLegible_data();
    void everyTextIsLegible();
    void selectorsShowOnTheirPage_data();
    void selectorsShowOnTheirPage();
    void namedColoursFollowASchemeChange_data();
    void namedColoursFollowASchemeChange();
    void theEmptyFieldDialogIsCaptionedError();

private:
    void openFormIn(const QString& schemeName);
    void switchSchemeTo(const QString& schemeName);
    void cleanupScheme();
};

void FaceTest::openFormIn(const QString& schemeName) {
    form_.reset();
    QApplication::setPalette(scheme(schemeName));
    openForm();
}

// The desktop switches its scheme while the window is open.
void FaceTest::switchSchemeTo(const QString& schemeName) {
    QApplication::setPalette(scheme(schemeName));
    QApplication::processEvents();  // the toolkit tells the window by a posted event
}

void FaceTest::cleanupScheme() {
    form_.reset();
    QApplication::setPalette(startScheme());
    openForm();
}

void FaceTest::everyTabCaptionShowsWholeInsideThePanel_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("Liberation Sans") << QStringLiteral("Liberation Sans");
    // The face a desktop without Liberation Sans falls back to; it is wider.
    QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans");
}

// State: the window in either font. Action: none. Expected: each tab lies inside the panel,
// none overlaps the next, and each is wide enough for its caption's visible characters.
void FaceTest::everyTabCaptionShowsWholeInsideThePanel() {
    QFETCH(QString, family);
    QFont font = form_->font();
    font.setFamily(family);
    form_->setFont(font);
    QApplication::processEvents();
    QCOMPARE(QFontInfo(form_->PageControl1->font()).family(), family);

    const auto* tabs = form_->PageControl1->findChild<QTabBar*>();
    const QRect inside = form_->Panel1->contentsRect();
    const QFontMetricsF metrics(tabs->font());
    int previousRight = inside.left() - 1;
    for (int index = 0; index < tabs->count(); ++index) {
        const QRect tab(tabs->mapTo(form_->Panel1, tabs->tabRect(index).topLeft()),
                        tabs->tabRect(index).size());
        const QString caption = tabs->tabText(index);
        QVERIFY2(inside.contains(tab), qPrintable(caption));
        QVERIFY2(tab.left() > previousRight, qPrintable(caption));
        QVERIFY2(tab.width() >= std::ceil(metrics.horizontalAdvance(caption.trimmed())) + 4,
                 qPrintable(caption));
        previousRight = tab.right();
    }
}

void FaceTest::theFaceIsOneColour_data() {
    QTest::addColumn<QString>("schemeName");
    for (const char* name : {"light", "dark", "adwaita-dark", "high-contrast"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// State: the window in a colour scheme. Action: the About page and a calculator page shown.
// Expected: the band above the tabs, the tab on show, the pages, the status bar, the memo and
// the plain "here" all show the one face colour of the scheme.
void FaceTest::theFaceIsOneColour() {
    QFETCH(QString, schemeName);
    openFormIn(schemeName);
    const QColor face = systemColour(TColor::clBtnFace);
    QCOMPARE(face, QApplication::palette().color(QPalette::Window));
    QVERIFY(systemColour(TColor::cl3DLight) == face);

    struct Sample {
        const char* what;
        QPoint where;  // in the window
    };
    const QRect link = rectIn(*form_->StaticText1, *form_);
    const QRect memo = rectIn(*form_->Memo1, *form_);
    const QRect aboutTab(form_->PageControl1->findChild<QTabBar*>()->tabRect(4));
    const QPoint aboutTabInWindow =
        form_->PageControl1->findChild<QTabBar*>()->mapTo(form_.get(), aboutTab.topLeft());
    const Sample samples[] = {
        {"the band above the tabs", {200, 4}},
        {"the About page", {370, 200}},
        {"the tab on show", aboutTabInWindow + QPoint(3, aboutTab.height() - 3)},
        {"the status bar", {200, 354}},
        {"the memo", memo.bottomRight() - QPoint(10, 10)},
        {"the plain link's ground", link.topLeft()},
        {"the plain link's ground", link.bottomRight()},
    };
    Picture about(*form_);
    for (const Sample& sample : samples) {
        QVERIFY2(about.at(sample.where) == face,
                 qPrintable(QStringLiteral("%1 is %2, the face %3")
                                .arg(QLatin1String(sample.what), about.at(sample.where).name(),
                                     face.name())));
    }
    form_->PageControl1->setCurrentWidget(form_->TabSheet1);
    QCOMPARE(Picture(*form_).at({370, 200}), face);
}

// State: the About page. Action: none. Expected: the glyphs of "here" end on the same pixel row
// as those of "Klik" and "for" beside it (none of the three has a descender).
void FaceTest::theLinkStandsOnItsSentencesBaseline() {
    QGroupBox& group = *form_->GroupBox1;
    const QRect link = rectIn(*form_->StaticText1, group);
    const Picture picture(group);
    const QColor ground = systemColour(TColor::clBtnFace);
    const QRect line(rectIn(*form_->Memo1, group).left(), link.top() - 4, 4, link.height() + 8);
    const QRect klik = line.adjusted(0, 0, link.left() - line.left() - 4, 0);
    const QRect here(link.left() + 1, line.top(), link.width() - 2, line.height());
    const QRect forWord(link.right() + 4, line.top(), 12, line.height());
    const int sentence = lowestInkRow(picture, klik, ground);
    QVERIFY(sentence > 0);
    QCOMPARE(lowestInkRow(picture, here, ground), sentence);
    QCOMPARE(lowestInkRow(picture, forWord, ground), sentence);
}

// State: the window with its default fonts. Action: each hint on the status line. Expected:
// every visible character shows; only trailing blanks may fall outside the bar.
void FaceTest::everyHintShowsWhole() {
    auto& bar = static_cast<TStatusBar&>(*form_->StatusBar1);
    for (std::string_view hint : hint::all) {
        const QString text = toQString(hint);
        bar.showMessage(text);
        QCOMPARE(bar.currentMessage(), text);
        QCOMPARE(bar.shownText(), QString(text).remove(QRegularExpression(QStringLiteral(" +$"))));
        QVERIFY(bar.fontMetrics().horizontalAdvance(bar.shownText()) < bar.width() - 4);
    }
}

// State: a status font much larger than the window's, as a user's system font may be.
// Action: the longest hint. Expected: shown up to a whole character with "…" after it, inside
// the bar, with the status text itself unchanged.
void FaceTest::aHintTooWideIsElidedAtAWholeCharacter() {
    auto& bar = static_cast<TStatusBar&>(*form_->StatusBar1);
    QFont large = bar.font();
    large.setPixelSize(18);
    bar.setFont(large);
    const QString text = toQString(hint::portMapWidth);
    bar.showMessage(text);
    QCOMPARE(bar.currentMessage(), text);
    const QString shown = bar.shownText();
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(text.startsWith(shown.chopped(1)));
    QVERIFY(bar.fontMetrics().horizontalAdvance(shown) <= bar.width() - 6);
    // Nothing is drawn in the last pixels of the bar, where a cut glyph would show.
    const Picture picture(bar);
    const Ink edge = inkIn(picture, QRect(bar.width() - 3, 2, 3, bar.height() - 4));
    QVERIFY(edge.contrast() < 1.5);
}

void FaceTest::everyTextIsLegible_data() { theFaceIsOneColour_data(); }

// State: the window in a colour scheme, every field holding text. Action: each page shown, the
// link in each of its looks, both dialogs open. Expected: every text stands out from its ground
// by a contrast of at least 4.5:1.
void FaceTest::everyTextIsLegible() {
    QFETCH(QString, schemeName);
    openFormIn(schemeName);
    for (QLineEdit* field : form_->findChildren<QLineEdit*>()) field->setText(QStringLiteral("88"));
    for (QWidget* page : {form_->TabSheet1, form_->TabSheet2, form_->TabSheet3, form_->TabSheet4}) {
        form_->PageControl1->setCurrentWidget(page);
        for (QLabel* label : page->findChildren<QLabel*>())
            verifyLegible(*label, label->rect(), label->objectName());
        for (QLineEdit* field : page->findChildren<QLineEdit*>())
            verifyLegible(*field, field->rect().adjusted(3, 3, -3, -3), field->objectName());
        for (QPushButton* button : page->findChildren<QPushButton*>())
            verifyLegible(*button, button->rect().adjusted(4, 4, -4, -4), button->objectName());
    }
    form_->PageControl1->setCurrentWidget(form_->TabSheet5);
    auto* tabs = form_->PageControl1->findChild<QTabBar*>();
    for (int index = 0; index < tabs->count(); ++index)
        verifyLegible(*tabs, tabs->tabRect(index).adjusted(3, 4, -3, -2), tabs->tabText(index));
    verifyLegible(*form_->Memo1->viewport(), QRect(0, 0, 200, 40), QStringLiteral("Memo1"));
    verifyLegible(*form_->Label22, form_->Label22->rect(), QStringLiteral("Label22"));
    verifyLegible(*form_->StaticText1, form_->StaticText1->rect(),
                  QStringLiteral("the plain link"));
    moveOver(*form_->StaticText1);
    verifyLegible(*form_->StaticText1, form_->StaticText1->rect(),
                  QStringLiteral("the highlighted link"));
    moveOver(*form_->Memo1);
    verifyLegible(*form_->StaticText1, form_->StaticText1->rect(),
                  QStringLiteral("the link, plain again"));
    form_->StatusBar1->showMessage(toQString(hint::portMapWidth));
    verifyLegible(*form_->StatusBar1, form_->StatusBar1->rect(), QStringLiteral("the status line"));

    // The two dialogs, read while they are open.
    for (const bool errorBox : {false, true}) {
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            auto* text = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            verifyLegible(*text, text->rect(), QStringLiteral("the dialog's message"));
            auto* ok = dialog->findChild<QPushButton*>();
            verifyLegible(*ok, ok->rect().adjusted(4, 4, -4, -4),
                          QStringLiteral("the dialog's OK"));
            dialog->close();
        });
        if (errorBox) {
            showErrorBox(QStringLiteral("Dorvik's Motrel Calculator"),
                         {QStringLiteral("'12a' is not a valid floating point value."), 1, 3});
        } else {
            showErrorDialog(QStringLiteral("There are too many fields left empty, fill them out."));
        }
    }
    cleanupScheme();
}

void FaceTest::selectorsShowOnTheirPage_data() { theFaceIsOneColour_data(); }

// State: the window in a colour scheme. Action: each calculator page shown, one selector
// checked. Expected: every selector's circle draws a ring that stands out from the page.
void FaceTest::selectorsShowOnTheirPage() {
    QFETCH(QString, schemeName);
    openFormIn(schemeName);
    const QColor page = systemColour(TColor::clBtnFace);
    for (QWidget* sheet :
         {form_->TabSheet1, form_->TabSheet2, form_->TabSheet3, form_->TabSheet4}) {
        form_->PageControl1->setCurrentWidget(sheet);
        const QList<QRadioButton*> selectors = sheet->findChildren<QRadioButton*>();
        selectors.first()->setChecked(true);
        for (QRadioButton* selector : selectors) {
            const Picture picture(*selector);
            int ring = 0;
            for (int y = 0; y < picture.image.height(); ++y) {
                for (int x = 0; x < picture.image.width(); ++x) {
                    if (contrastRatio(page, picture.image.pixelColor(x, y)) >= 3.0) ++ring;
                }
            }
            // A ring round a circle of 11 or more pixels has at least 24 such pixels.
            const int needed = qRound(24 * picture.image.devicePixelRatio());
            QVERIFY2(ring >= needed, qPrintable(QStringLiteral("%1: %2 pixels stand out")
                                                    .arg(selector->objectName())
                                                    .arg(ring)));
        }
    }
    cleanupScheme();
}

void FaceTest::namedColoursFollowASchemeChange_data() {
    QTest::addColumn<QString>("schemeName");
    QTest::addColumn<bool>("linkHighlighted");
    for (const char* name : {"dark", "adwaita-dark", "high-contrast"}) {
        for (const bool highlighted : {false, true}) {
            QTest::addRow("%s, link %s", name, highlighted ? "highlighted" : "plain")
                << QString::fromLatin1(name) << highlighted;
        }
    }
}

// State: the window in the light scheme, every field holding text, a hint on the status line,
// the link in either look. Action: the desktop switches to another scheme, then back to light.
// Expected: after each switch the fields with a colour of their own, the memo, the link and the
// status line stand on their named colours of the scheme now in force, with legible text; the
// link keeps its look, in the colour the pointer gives that look in the new scheme, and its
// other look is legible too.
void FaceTest::namedColoursFollowASchemeChange() {
    QFETCH(QString, schemeName);
    QFETCH(bool, linkHighlighted);
    const auto restore = qScopeGuard([this] { cleanupScheme(); });
    for (QLineEdit* field : form_->findChildren<QLineEdit*>()) field->setText(QStringLiteral("88"));
    form_->StatusBar1->showMessage(toQString(hint::portMapWidth));
    QLabel& link = *form_->StaticText1;
    bool highlighted = false;
    auto highlight = [&](bool on) {
        if (on) {
            moveOver(link);
        } else {
            moveOver(*form_->Memo1);
        }
        highlighted = on;
    };
    auto verifyLink = [&](const QString& scheme) {
        const QString what = scheme + (highlighted ? QStringLiteral(": the highlighted link")
                                                   : QStringLiteral(": the plain link"));
        QVERIFY2(link.font().underline() == highlighted, qPrintable(what));
        verifyLegible(link, link.rect(), what, systemColour(TColor::clBtnFace));
    };

    highlight(linkHighlighted);
    for (const QString& now : {schemeName, QStringLiteral("light")}) {
        switchSchemeTo(now);
        for (const PageTable& table : calculatorPages()) {
            if (table.fieldColour == TColor::clDefault) continue;
            auto& sheet = component<QWidget>(*form_, table.sheet);
            form_->PageControl1->setCurrentWidget(&sheet);
            for (QLineEdit* field : sheet.findChildren<QLineEdit*>()) {
                verifyLegible(*field, field->rect().adjusted(3, 3, -3, -3),
                              now + QStringLiteral(": ") + field->objectName(),
                              systemColour(table.fieldColour));
            }
        }
        form_->PageControl1->setCurrentWidget(form_->TabSheet5);
        const QColor face = systemColour(TColor::clBtnFace);
        verifyLegible(*form_->Memo1->viewport(), QRect(0, 0, 200, 40),
                      now + QStringLiteral(": Memo1"), face);
        verifyLegible(*form_->StatusBar1, form_->StatusBar1->rect(),
                      now + QStringLiteral(": the status line"), face);
        verifyLink(now);  // in the look it had before the switch
        const QColor kept = inkIn(Picture(link), link.rect()).ink;
        highlight(!highlighted);
        verifyLink(now);
        highlight(!highlighted);
        const QColor given = inkIn(Picture(link), link.rect()).ink;
        QVERIFY2(kept == given,
                 qPrintable(QStringLiteral("%1: the link kept %2, the pointer gives %3")
                                .arg(now, kept.name(), given.name())));
        if (QTest::currentTestFailed()) return;
    }
}

// State: the program's title set. Action: the empty-field dialog shown. Expected: the window
// system is given no name to append to captions, so the dialog reads "Error" and nothing more.
void FaceTest::theEmptyFieldDialogIsCaptionedError() {
    const QString message = QStringLiteral("There are too many fields left empty, fill them out.");
    showErrorDialog(message);
    QCOMPARE(dialogs_.take(), QList{calcDialog(CalcDialog::EmptyField, message)});
    // A display name set on the toolkit is appended to every caption by the window system.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(Application::title(), QStringLiteral("Dorvik's Motrel Calculator"));
}

int main(int argc, char** argv) { return runWindowTests<FaceTest>(argc, argv); }

#include "face_test.moc"
