#include "platform/page_control.h"

#include <QFontMetricsF>
#include <QStyleOptionTab>
#include <algorithm>
#include <cmath>

#include "platform/style.h"

namespace motrel::app {
namespace {

// Below this the tab's edges would touch its caption.
constexpr int minimumPadding = 4;

}  // namespace

TTabRow::TTabRow(QWidget* parent) : QTabBar(parent) {
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(false);
    setDrawBase(false);
}

QString TTabRow::shownCaption(int index, bool withoutBlanks) const {
    const QString caption = tabText(index);
    return withoutBlanks ? caption.trimmed() : caption;
}

int TTabRow::captionWidth(int index, bool withoutBlanks) const {
    const QFontMetricsF metrics(font());
    return static_cast<int>(
        std::ceil(metrics.horizontalAdvance(shownCaption(index, withoutBlanks))));
}

int TTabRow::shownWidth() const {
    // The row starts where the style puts it in the page control; each parent up to the window
    // shows only its own inside.
    const QWidget* control = parentWidget();
    if (control == nullptr) return width();
    QRect shown = control->rect();
    for (const QWidget* child = control; !child->isWindow() && child->parentWidget() != nullptr;
         child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        shown &= parent->contentsRect().translated(-control->mapTo(parent, QPoint(0, 0)));
    }
    return shown.right() + 1 - TStyle::tabRowIndent;
}

TTabRow::Fit TTabRow::fit() const {
    const int tabs = std::max(count(), 1);
    for (const bool withoutBlanks : {false, true}) {
        int captions = 0;
        for (int index = 0; index < count(); ++index)
            captions += captionWidth(index, withoutBlanks);
        const int padding = std::min(TStyle::classicTabPadding, (shownWidth() - captions) / tabs);
        if (padding >= minimumPadding) return {padding, withoutBlanks};
    }
    return {minimumPadding, true};  // too wide for any fit: the row runs on past the window
}

int TTabRow::captionPadding() const { return fit().padding; }

QSize TTabRow::tabSizeHint(int index) const {
    const Fit row = fit();
    return {captionWidth(index, row.withoutBlanks) + row.padding,
            QTabBar::tabSizeHint(index).height()};
}

QSize TTabRow::minimumTabSizeHint(int index) const { return tabSizeHint(index); }

void TTabRow::initStyleOption(QStyleOptionTab* option, int tabIndex) const {
    QTabBar::initStyleOption(option, tabIndex);
    option->text = shownCaption(tabIndex, fit().withoutBlanks);
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
    auto* row = new TTabRow(this);
    row->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));  // the name the toolkit gives it
    setTabBar(row);
}

}  // namespace motrel::app
