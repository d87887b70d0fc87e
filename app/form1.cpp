#include "form1.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <array>

#include "about_page.h"
#include "accessible_names.h"
#include "embedded_pictures.h"
#include "motrel/number_text.h"
#include "page_builder.h"
#include "platform/application.h"
#include "platform/colours.h"
#include "platform/page_control.h"
#include "platform/status_bar.h"
#include "program_title.h"
#include "qstring_view.h"

namespace motrel::app {
namespace {

constexpr QSize clientSize{388, 365};
constexpr QPoint screenPosition{318, 159};
constexpr QRect panelGeometry{0, 0, 388, 344};
// Wider and taller than the panel: the panel cuts off its right and bottom frame.
constexpr QRect pageControlGeometry{-1, 8, 519, 368};
constexpr QRect statusBarGeometry{0, 344, 388, 21};

// The window font: an 11-pixel sans serif that Debian ships, close in width to the design's.
QFont windowFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

bool isEnterKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

char systemDecimalSeparator() {
    return motrel::decimalSeparatorFrom(QLocale::system().decimalPoint().toStdString());
}

TForm1::TForm1(char decimalSeparator) : decimalSeparator_(decimalSeparator) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(programTitle));
    setWindowIcon(motrel::pictures::formIcon.icon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    move(screenPosition);
    setFont(windowFont());
    setBackgroundColour(*this, TColor::clBtnFace);

    // The status line takes the window's font: the classic desktop's hint font was the same
    // 8-point sans, and the longest hint was written to fit the bar in it. The toolkit's own
    // hint font, 9-point DejaVu Sans, would need 435 pixels for it in a bar of 388.
    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(statusBarGeometry);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(panelGeometry);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    setBackgroundColour(*Panel1, TColor::clBtnFace);

    PageControl1 = new TPageControl(Panel1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(pageControlGeometry);

    const std::span<const PageTable> pages = calculatorPages();
    std::array<QPushButton**, 4> buttons{&Button1, &Button2, &Button3, &Button4};
    std::array<QWidget**, 4> sheets{&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        *sheets.at(page) = addPage(pages[page].sheet, pages[page].calculator().caption);
        *buttons.at(page) = buildCalculatorPage(**sheets.at(page), pages[page]);
    }
    TabSheet5 = addPage("TabSheet5", "  About   ");
    buildAboutPage();
    wireAboutPage();

    // Tab goes round the visible page's tab stops and the tab row; hidden pages are skipped.
    QWidget* previous = PageControl1;
    for (QWidget* next : tabSequence_) {
        setTabOrder(previous, next);
        previous = next;
    }

    // Ctrl+Q closes the window, as Alt+F4 does and as other desktop calculators do.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);

    PageControl1->setCurrentWidget(TabSheet5);
    PageControl1->setFocus();
}

TForm1::~TForm1() = default;

// The About page: its memo is its one tab stop; neither link takes focus.
void TForm1::buildAboutPage() {
    const AboutPage page = motrel::app::buildAboutPage(*TabSheet5);
    Image1 = page.Image1;
    Label22 = page.Label22;
    GroupBox1 = page.GroupBox1;
    Memo1 = page.Memo1;
    StaticText1 = page.StaticText1;
}

QWidget* TForm1::addPage(std::string_view name, std::string_view caption) {
    auto* sheet = new QWidget;
    sheet->setObjectName(toQString(name));
    PageControl1->addTab(sheet, toQString(caption));
    sheet->setAccessibleName(toQString(caption).trimmed());
    return sheet;
}

QPushButton* TForm1::buildCalculatorPage(QWidget& sheet, const PageTable& table) {
    const BuiltPage built = buildPage(sheet, table, decimalSeparator_);
    tabSequence_.append(built.tabSequence);
    calculators_.emplace_back(table, built);
    describeForAssistiveTechnology(built);
    wireMouseHandler(sheet, &TForm1::TabSheet4MouseMove);
    for (const BuiltField& field : built.fields) {
        for (QWidget* control :
             {static_cast<QWidget*>(field.field), static_cast<QWidget*>(field.caption),
              static_cast<QWidget*>(field.unit)}) {
            if (control != nullptr) wireMouseHandler(*control, field.row->hint);
        }
        if (field.selector != nullptr) selectorOfField_.insert(field.field, field.selector);
    }

    // Qt calls the program here: nothing the handler throws may pass this point.
    const auto click = table.click;
    connect(built.calcButton, &QPushButton::clicked, this,
            [this, click] { callHandler([this, click] { (this->*click)(); }); });
    // A focused default button would take Enter itself, modifiers or not; the form decides.
    built.calcButton->installEventFilter(this);
    return built.calcButton;
}

void TForm1::calculate(int page) {
    calculators_.at(static_cast<std::size_t>(page)).calculate(decimalSeparator_);
}

void TForm1::Button1Click() { calculate(0); }
void TForm1::Button2Click() { calculate(1); }
void TForm1::Button3Click() { calculate(2); }
void TForm1::Button4Click() { calculate(3); }

// Enter presses the focused button, or else the default button of the page on show; with
// Shift, Ctrl or Alt held it presses nothing. Fields, selectors and the tab row pass Enter on
// to the form; a multi-line text keeps it.
void TForm1::pressEnter(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return;
    QPushButton* button = qobject_cast<QPushButton*>(focusWidget());
    if (button == nullptr) {
        const QList<QPushButton*> buttons =
            PageControl1->currentWidget()->findChildren<QPushButton*>();
        for (QPushButton* candidate : buttons) {
            if (candidate->isDefault()) button = candidate;
        }
    }
    if (button != nullptr && button->isVisible() && button->isEnabled()) button->click();
}

// An unchecked selector is no tab stop, so without this key the keyboard alone could not
// choose what to compute. The focus stays in the field.
void TForm1::selectQuantityOfFocusedField() {
    if (QRadioButton* selector = selectorOfField_.value(focusWidget())) selector->setChecked(true);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(*event)) {
        pressEnter(*event);
        return;
    }
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
        selectQuantityOfFocusedField();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched) != nullptr) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (isEnterKey(key)) {
            pressEnter(key);
            return true;
        }
    }
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease) {
        if (mouseEvent(static_cast<QWidget&>(*watched), static_cast<const QMouseEvent&>(*event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A new colour scheme of the desktop is announced to the window alone; the controls on it take
// their named colours from it here.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange) reapplyNamedColours(*this);
    return QWidget::event(event);
}

// The toolkit announces a change of the user's settings; texts already in fields stay.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) decimalSeparator_ = systemDecimalSeparator();
    QWidget::changeEvent(event);
}

}  // namespace motrel::app
