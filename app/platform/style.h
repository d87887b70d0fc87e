// The program's style: the desktop's own style with the few metrics and pictures that the
// window's fixed pixel layout was drawn for. The layout assumes a classic desktop: narrow tab
// padding, one face colour on every panel and page, and selectors whose circle shows on any
// ground. Everything else (buttons, fields, focus, dialogs) stays the desktop's.
#pragma once

#include <QProxyStyle>

namespace motrel::app {

class TStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Wraps the desktop's default style; when that cannot be loaded, the toolkit's own.
    TStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // Space between a tab's edge and its caption, on both sides together.
    static constexpr int classicTabPadding = 12;
    // The tab row starts this far in from the page control's left edge.
    static constexpr int tabRowIndent = 2;
};

}  // namespace motrel::app
