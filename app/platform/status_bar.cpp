#include "platform/status_bar.h"

#include <QPainter>
#include <QStyleOption>

#include "platform/colours.h"

namespace motrel::app {
namespace {

constexpr int textMargin = 3;

}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    // The text is drawn in the button-text colour on the face beneath.
    setTextColour(*this, TColor::clBtnText);
}

QRect TStatusBar::textArea() const { return rect().adjusted(textMargin, 0, -textMargin, 0); }

QString TStatusBar::shownText() const {
    QString text = currentMessage();
    // Trailing blanks show nothing; they must not push visible words out.
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return fontMetrics().elidedText(text, Qt::ElideRight, textArea().width());
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textArea(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     shownText());
}

}  // namespace motrel::app
