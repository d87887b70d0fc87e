// The form's pointer handlers: the hint texts of the status line, the About page's link look
// and its two web links, and the one table that says which control carries which hint.
#include <QAbstractScrollArea>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QUrl>
#include <array>
#include <string_view>

#include "about_page.h"
#include "form1.h"
#include "hint_texts.h"
#include "platform/application.h"
#include "platform/colours.h"
#include "qstring_view.h"

namespace motrel::app {
namespace {

// Each hint handler's one text. The calculator pages' tables say which controls carry which
// handler; the About page's wiring is below.
struct HintText {
    MouseMoveHandler handler;
    std::string_view text;
};

constexpr std::array hintTexts{
    HintText{&TForm1::TimingEditMouseMove, hint::timing},
    HintText{&TForm1::PoorthoogteEditMouseMove, hint::portHeight},
    HintText{&TForm1::DeckEditMouseMove, hint::deck},
    HintText{&TForm1::SlagEditMouseMove, hint::stroke},
    HintText{&TForm1::DrijfstanglengteEditMouseMove, hint::connectingRod},
    HintText{&TForm1::TimingEdit1MouseMove, hint::intakeTiming},
    HintText{&TForm1::InlaathoogteEditMouseMove, hint::intakeHeight},
    HintText{&TForm1::Label28MouseMove, hint::pistonLength},
    HintText{&TForm1::WerkelijkebreedteEditMouseMove, hint::actualWidth},
    HintText{&TForm1::PoortmapbreedteEditMouseMove, hint::portMapWidth},
    HintText{&TForm1::BoringEditMouseMove, hint::bore},
    HintText{&TForm1::SnelheidEditMouseMove, hint::speed},
    HintText{&TForm1::Label8MouseMove, hint::rpm},
    HintText{&TForm1::VoortandwielEditMouseMove, hint::frontSprocket},
    HintText{&TForm1::AchtertandwielEditMouseMove, hint::rearSprocket},
    HintText{&TForm1::InterneverhoudingEditMouseMove, hint::gearRatio},
    HintText{&TForm1::Label6MouseMove, hint::circumference},
    HintText{&TForm1::TabSheet4MouseMove, hint::page},
    HintText{&TForm1::Image1MouseMove, hint::picture},
    HintText{&TForm1::TabSheet5MouseMove, {}},  // the About page clears the status line
};

// A scrolled control such as the memo gets its pointer events on its viewport.
QWidget& eventTarget(QWidget& control) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&control)) return *area->viewport();
    return control;
}

// A text control uses moves itself to select text with the button held.
bool usesMoves(const QWidget& target) {
    return qobject_cast<const QLineEdit*>(&target) != nullptr ||
           qobject_cast<QAbstractScrollArea*>(target.parent());
}

QString withoutTrailingBlanks(std::string_view address) {
    while (address.ends_with(' ')) address.remove_suffix(1);
    return toQString(address);
}

}  // namespace

std::string_view TForm1::hintOf(MouseMoveHandler handler) {
    for (const HintText& hint : hintTexts) {
        if (hint.handler == handler) return hint.text;
    }
    return {};
}

void TForm1::wireMouseHandler(QWidget& control, MouseMoveHandler handler) {
    QWidget& target = eventTarget(control);
    target.setMouseTracking(true);  // moves without a button come too
    target.installEventFilter(this);
    mouseMoveHandlers_.insert(&target, handler);
}

void TForm1::wireAboutPage() {
    wireMouseHandler(*TabSheet5, &TForm1::TabSheet5MouseMove);
    wireMouseHandler(*Image1, &TForm1::Image1MouseMove);
    wireMouseHandler(*StaticText1, &TForm1::StaticText1MouseMove);
    wireMouseHandler(*Memo1, &TForm1::Memo1MouseMove);
    clickHandlers_.insert(Image1, &TForm1::Label22Click);
    clickHandlers_.insert(StaticText1, &TForm1::StaticText1Click);
}

// A move reaches a control first and, when the control leaves it, its parents; a parent runs
// its handler only for the part of it that no child covers. Clicks complete on release.
bool TForm1::mouseEvent(QWidget& control, const QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove) {
        const MouseMoveHandler handler = mouseMoveHandlers_.value(&control);
        if (handler == nullptr || control.childAt(event.position().toPoint()) != nullptr)
            return false;
        callHandler([&] { (this->*handler)(event); });
        return !usesMoves(control);
    }
    if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton) {
        const auto click = clickHandlers_.value(&control);
        if (click == nullptr || !control.rect().contains(event.position().toPoint())) return false;
        callHandler([&] { (this->*click)(); });
        return true;
    }
    return false;
}

void TForm1::setStatusText(const QString& text) {
    if (StatusBar1->currentMessage() != text) StatusBar1->showMessage(text);
}

void TForm1::showHint(MouseMoveHandler handler) { setStatusText(toQString(hintOf(handler))); }

void TForm1::TimingEditMouseMove(const QMouseEvent&) { showHint(&TForm1::TimingEditMouseMove); }
void TForm1::PoorthoogteEditMouseMove(const QMouseEvent&) {
    showHint(&TForm1::PoorthoogteEditMouseMove);
}
void TForm1::DeckEditMouseMove(const QMouseEvent&) { showHint(&TForm1::DeckEditMouseMove); }
void TForm1::SlagEditMouseMove(const QMouseEvent&) { showHint(&TForm1::SlagEditMouseMove); }
void TForm1::DrijfstanglengteEditMouseMove(const QMouseEvent&) {
    showHint(&TForm1::DrijfstanglengteEditMouseMove);
}
void TForm1::TimingEdit1MouseMove(const QMouseEvent&) { showHint(&TForm1::TimingEdit1MouseMove); }
void TForm1::InlaathoogteEditMouseMove(const QMouseEvent&) {
    showHint(&TForm1::InlaathoogteEditMouseMove);
}
void TForm1::Label28MouseMove(const QMouseEvent&) { showHint(&TForm1::Label28MouseMove); }
void TForm1::WerkelijkebreedteEditMouseMove(const QMouseEvent&) {
    showHint(&TForm1::WerkelijkebreedteEditMouseMove);
}
void TForm1::PoortmapbreedteEditMouseMove(const QMouseEvent&) {
    showHint(&TForm1::PoortmapbreedteEditMouseMove);
}
void TForm1::BoringEditMouseMove(const QMouseEvent&) { showHint(&TForm1::BoringEditMouseMove); }
void TForm1::SnelheidEditMouseMove(const QMouseEvent&) { showHint(&TForm1::SnelheidEditMouseMove); }
void TForm1::Label8MouseMove(const QMouseEvent&) { showHint(&TForm1::Label8MouseMove); }
void TForm1::VoortandwielEditMouseMove(const QMouseEvent&) {
    showHint(&TForm1::VoortandwielEditMouseMove);
}
void TForm1::AchtertandwielEditMouseMove(const QMouseEvent&) {
    showHint(&TForm1::AchtertandwielEditMouseMove);
}
void TForm1::InterneverhoudingEditMouseMove(const QMouseEvent&) {
    showHint(&TForm1::InterneverhoudingEditMouseMove);
}
void TForm1::Label6MouseMove(const QMouseEvent&) { showHint(&TForm1::Label6MouseMove); }
void TForm1::TabSheet4MouseMove(const QMouseEvent&) { showHint(&TForm1::TabSheet4MouseMove); }
void TForm1::Image1MouseMove(const QMouseEvent&) { showHint(&TForm1::Image1MouseMove); }
void TForm1::TabSheet5MouseMove(const QMouseEvent&) { showHint(&TForm1::TabSheet5MouseMove); }

void TForm1::StaticText1MouseMove(const QMouseEvent&) { highlightLink(*StaticText1); }
void TForm1::Memo1MouseMove(const QMouseEvent&) { plainLink(*StaticText1, TColor::clWindowText); }

// Whether the browser came up is not looked at: a failure shows nothing.
void TForm1::Label22Click() {
    QDesktopServices::openUrl(QUrl(withoutTrailingBlanks(authorHomePage)));
}
void TForm1::StaticText1Click() {
    QDesktopServices::openUrl(QUrl(withoutTrailingBlanks(informationPage)));
}

}  // namespace motrel::app
