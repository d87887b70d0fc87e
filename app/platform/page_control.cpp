/*
 * Fits the tab row into the width that its ancestors leave visible, and answers every tab size and
 * caption from that fit. fit() keeps its result in fit_, keyed on the visible width, the font and
 * the captions, so the many queries of one layout share a single computation. tabSizeHint,
 * minimumTabSizeHint, initStyleOption and captionPadding all read it. Caption widths are cached
 * per string and dropped when the font changes. TPageControl puts this row in place of the tab
 * widget's own bar.
 */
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
    // With no eliding and no scroll buttons, every caption is shown whole, and the padding is the
    // only thing that adapts to the room.
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(false);
    setDrawBase(false);
}

QString TTabRow::shownCaption(int index, bool withoutBlanks) const {
    const QString caption = tabText(index);
    return withoutBlanks ? caption.trimmed() : caption;
}

int TTabRow::shownWidth() const {
    // The row starts where the style puts it in the page control; each parent up to the window
    // shows only its own inside.
    const QWidget* control = parentWidget();
    if (control == nullptr) return width();
    QRect shown = control->rect();
    // Each ancestor's contents rect is moved into the control's coordinates, by minus the
    // control's offset within that ancestor, and intersected with the area that still shows.
    for (const QWidget* child = control; !child->isWindow() && child->parentWidget() != nullptr;
         child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        shown &= parent->contentsRect().translated(-control->mapTo(parent, QPoint(0, 0)));
    }
    // The right edge plus one is the visible width measured from the control's left edge; the row
    // itself begins tabRowIndent further in.
    return shown.right() + 1 - TStyle::tabRowIndent;
}

bool TTabRow::fitHolds(int shownWidth) const {
    // fit_.shownWidth starts at -1, so the first call always computes a fit.
    if (shownWidth != fit_.shownWidth || font() != fit_.font || count() != fit_.captions.size())
        return false;
    for (int index = 0; index < count(); ++index) {
        if (tabText(index) != fit_.captions.at(index)) return false;
    }
    return true;
}

int TTabRow::captionWidth(const QString& caption) const {
    auto known = captionWidths_.constFind(caption);
    if (known != captionWidths_.cend()) return *known;
    const qreal advance = QFontMetricsF(font()).horizontalAdvance(caption);
    return *captionWidths_.insert(caption, static_cast<int>(std::ceil(advance)));
}

const TTabRow::Fit& TTabRow::fit() const {
    const int shown = shownWidth();
    if (fitHolds(shown)) return fit_;

    if (font() != fit_.font) captionWidths_.clear();
    QStringList captions;
    for (int index = 0; index < count(); ++index) captions.append(tabText(index));
    // The fit starts at the least padding with blanks dropped, which is what remains when neither
    // pass below fits.
    fit_ = {minimumPadding, true, {}, 0, shown, font(), captions};
    if (count() > 0) fit_.height = QTabBar::tabSizeHint(0).height();
    const int tabs = std::max(count(), 1);
    for (const bool withoutBlanks : {false, true}) {
        QList<int> widths;
        int total = 0;
        for (int index = 0; index < count(); ++index) {
            widths.append(captionWidth(shownCaption(index, withoutBlanks)));
            total += widths.last();
        }
        fit_.captionWidths = widths;
        // For example, with 300 pixels shown and three captions totalling 240, the padding is 60 /
        // 3 = 20, capped at the classic padding. At a total of 290 it would be 3, below the
        // minimum, so the trimmed captions are tried. Taking at least one tab avoids division by
        // zero on an empty row.
        const int padding = std::min(TStyle::classicTabPadding, (shown - total) / tabs);
        if (padding >= minimumPadding) {
            fit_.padding = padding;
            fit_.withoutBlanks = withoutBlanks;
            break;
        }
    }
    // Where nothing fits, the row runs on past the window with the least padding.
    return fit_;
}

int TTabRow::captionPadding() const { return fit().padding; }

QSize TTabRow::tabSizeHint(int index) const {
    const Fit& row = fit();
    // value() gives a width of 0 for an index outside the fitted captions.
    return {row.captionWidths.value(index) + row.padding, row.height};
}

// The minimum equals the hint, so a layout cannot squeeze a tab narrower than its caption.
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
