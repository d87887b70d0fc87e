#include "platform/style.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

#include "platform/page_control.h"

namespace motrel::app {
namespace {

// A selector's ring must stand out from the page it sits on, in any scheme.
constexpr double ringContrast = 3.0;

QColor mixed(const QColor& a, const QColor& b, double weightOfA) {
    return QColor::fromRgbF(
        static_cast<float>(a.redF() * weightOfA + b.redF() * (1 - weightOfA)),
        static_cast<float>(a.greenF() * weightOfA + b.greenF() * (1 - weightOfA)),
        static_cast<float>(a.blueF() * weightOfA + b.blueF() * (1 - weightOfA)));
}

// The round selector: a field-coloured circle in a ring of the text colour, with a dot when
// checked. The desktop's own circle may be drawn in shades that vanish on a dark page.
void drawSelector(const QStyleOption& option, QPainter& painter) {
    const QPalette& palette = option.palette;
    const QColor page = palette.color(QPalette::Window);
    const QColor ring = mixed(palette.color(QPalette::WindowText), page, 0.75);
    const bool pressed = option.state & QStyle::State_Sunken;
    const QRectF circle = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ring, 1.2));
    painter.setBrush(pressed ? page : palette.color(QPalette::Base));
    painter.drawEllipse(circle);
    if (option.state & QStyle::State_On) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.color(QPalette::Text));
        const double inset = circle.width() * 0.3;
        painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
    }
    painter.restore();
}

// A tab of the classic row: the face colour, a light edge on the left and top with the corner
// cut, a shadow on the right. The tab on show is 2 pixels taller and covers the frame's top
// line below it, so that it opens into its page.
void drawTab(const QStyleOptionTab& tab, int baseOverlap, QPainter& painter) {
    const QPalette& palette = tab.palette;
    QRect r = tab.rect;
    if (!(tab.state & QStyle::State_Selected)) r.adjust(0, 2, 0, -baseOverlap);
    painter.save();
    painter.fillRect(r, palette.window());
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(r.left(), r.bottom(), r.left(), r.top() + 2);
    painter.drawPoint(r.left() + 1, r.top() + 1);
    painter.drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom());
    painter.setPen(palette.color(QPalette::Shadow));
    painter.drawPoint(r.right() - 1, r.top() + 1);
    painter.drawLine(r.right(), r.top() + 2, r.right(), r.bottom());
    painter.restore();
}

}  // namespace

TStyle::TStyle() = default;

int TStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                        const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace) {
        if (const auto* row = qobject_cast<const TTabRow*>(widget)) return row->captionPadding();
        return classicTabPadding;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect TStyle::subElementRect(SubElement element, const QStyleOption* option,
                             const QWidget* widget) const {
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
    if (element == SE_TabWidgetTabBar && frame != nullptr && frame->shape == QTabBar::RoundedNorth)
        rect.translate(tabRowIndent, 0);
    return rect;
}

void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    switch (element) {
        case PE_IndicatorRadioButton:
            drawSelector(*option, *painter);
            return;
        case PE_PanelButtonCommand: {
            // The default button keeps the plain button's ground, which its text was chosen
            // for, inside the classic heavier frame: a line in the text colour around it.
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            if (button == nullptr || !(button->features & QStyleOptionButton::DefaultButton)) break;
            QStyleOptionButton plain = *button;
            plain.features &= ~QStyleOptionButton::DefaultButton;
            plain.rect = button->rect.adjusted(1, 1, -1, -1);
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
            painter->save();
            painter->setPen(button->palette.color(QPalette::WindowText));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(button->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        case PE_FrameTabWidget: {
            // The pages' frame, raised, filled with the face like the pages themselves.
            const QBrush face = option->palette.window();
            qDrawWinPanel(painter, option->rect, option->palette, /*sunken=*/false, &face);
            return;
        }
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element == CE_TabBarTabShape && tab != nullptr && tab->shape == QTabBar::RoundedNorth) {
        drawTab(*tab, proxy()->pixelMetric(PM_TabBarBaseOverlap, option, widget), *painter);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace motrel::app
