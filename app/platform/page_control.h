// The page control: a row of tabs over the pages. The window lets its parents cut the control
// off on the right, so the tab row is fitted into the part that shows: captions keep the
// classic padding while the row fits, narrower padding when it does not, and drop their
// padding blanks only when even that is too wide. Every caption shows whole in any font.
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

namespace motrel::app {

class TTabRow : public QTabBar {
    Q_OBJECT

public:
    explicit TTabRow(QWidget* parent = nullptr);

    // Space between a tab's edge and its caption, both sides together, as fitted.
    int captionPadding() const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;

private:
    struct Fit {
        int padding = 0;
        bool withoutBlanks = false;  // captions are shown without their leading and trailing blanks
        QList<int> captionWidths;
        int height = 0;  // as the style makes a tab of a one-line caption
        // What the fit was made for; the toolkit asks for it many times over one layout.
        int shownWidth = -1;
        QFont font;
        QStringList captions;
    };
    const Fit& fit() const;
    bool fitHolds(int shownWidth) const;
    int captionWidth(const QString& caption) const;
    QString shownCaption(int index, bool withoutBlanks) const;
    // The width of the part of the row that the window shows.
    int shownWidth() const;

    mutable Fit fit_;
    mutable QHash<QString, int> captionWidths_;  // in fit_.font
};

class TPageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TPageControl(QWidget* parent = nullptr);
};

}  // namespace motrel::app
