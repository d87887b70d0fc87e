#include "about_page.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>
#include <QtMath>

#include "embedded_pictures.h"
#include "platform/accessibility.h"
#include "platform/colours.h"
#include "platform/group_box.h"
#include "platform/static_text.h"
#include "qstring_view.h"

namespace motrel::app {
namespace {

const QStringList memoLines{
    QStringLiteral("Dorvik's Motrel Calculator v2"),
    QStringLiteral("by Dorvik"),
    QStringLiteral("24 December 2004"),
    QString(),
    QStringLiteral("Klik here for more information.     "),
    QString(),
    QString(),
    QStringLiteral("Dorvik is not responsible for any damage caused"),
    QStringLiteral("by using information from this calculator."),
};
constexpr int linkLine = 4;  // zero-based: the fifth line holds "here"
const QString linkLead = QStringLiteral("Klik ");

QLabel* addPicture(QWidget& sheet) {
    auto* image = new QLabel(&sheet);
    image->setGeometry(24, 16, 337, 36);
    // Natural size from the top-left corner; the control cuts off the bottom rows.
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(motrel::pictures::addressPicture.pixmap());
    image->setCursor(Qt::PointingHandCursor);
    markAsLink(*image);
    image->setAccessibleName(QUrl(toQString(authorHomePage)).host() +
                             QStringLiteral(": the author's home page"));
    return image;
}

QPlainTextEdit* addMemo(QGroupBox& group) {
    auto* memo = new QPlainTextEdit(&group);
    memo->setGeometry(8, 16, 297, 185);
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Lines start at the memo's edge, so that the link can be placed over its word.
    memo->document()->setDocumentMargin(0);
    memo->setPlainText(memoLines.join(QLatin1Char('\n')));
    setBackgroundColour(*memo, TColor::cl3DLight);
    return memo;
}

// The link is a control of its own lying over the word "here" of the memo's fifth line, so it
// is placed where the memo lays out that word.
QLabel* addLink(QGroupBox& group, QPlainTextEdit& memo) {
    auto* link = new TStaticText(QStringLiteral("here"), &group);
    // The word's first glyph starts where the layout puts it, and the link's text stands on the
    // line's baseline, so that the word reads as part of its sentence.
    const QTextBlock block = memo.document()->findBlockByNumber(linkLine);
    const int lead = static_cast<int>(linkLead.size());
    QTextCursor word(block);
    word.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, lead);
    const int lineTop = memo.cursorRect(word).top();  // lays the memo out
    const QTextLine line = block.layout()->lineAt(0);
    const qreal glyphX = block.layout()->position().x() + line.cursorToX(lead);
    const qreal baseline = lineTop + line.ascent();
    const QPoint topLeft(qFloor(glyphX), qFloor(baseline - QFontMetricsF(link->font()).ascent()));
    // The viewport takes its place inside the memo's frame only when the memo is first shown.
    link->setGeometry(QRect(memo.pos() + memo.contentsRect().topLeft() + topLeft, QSize(21, 17)));
    // The same fractions of a pixel as the memo's text, so that both are drawn alike.
    link->setTextOrigin(QPointF(glyphX, baseline) - topLeft);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setCursor(Qt::PointingHandCursor);
    markAsLink(*link);
    link->setAccessibleName(QStringLiteral("here: more information on the calculator's web page"));
    setBackgroundColour(*link, TColor::clBtnFace);
    plainLink(*link, TColor::clBtnText);
    return link;
}

}  // namespace

AboutPage buildAboutPage(QWidget& sheet) {
    AboutPage page;
    page.Image1 = addPicture(sheet);
    page.Image1->setObjectName(QStringLiteral("Image1"));

    page.Label22 = new QLabel(QStringLiteral("Translation: R. Vos"), &sheet);
    page.Label22->setObjectName(QStringLiteral("Label22"));
    page.Label22->setGeometry(264, 296, 111, 13);

    page.GroupBox1 = new TGroupBox(&sheet);
    page.GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    page.GroupBox1->setGeometry(24, 72, 321, 209);

    page.Memo1 = addMemo(*page.GroupBox1);
    page.Memo1->setObjectName(QStringLiteral("Memo1"));
    page.StaticText1 = addLink(*page.GroupBox1, *page.Memo1);
    page.StaticText1->setObjectName(QStringLiteral("StaticText1"));
    return page;
}

void highlightLink(QLabel& link) {
    setTextColour(link, TColor::clHotLight);
    QFont font = link.font();
    font.setUnderline(true);
    link.setFont(font);
}

void plainLink(QLabel& link, TColor colour) {
    setTextColour(link, colour);
    QFont font = link.font();
    font.setUnderline(false);
    link.setFont(font);
}

}  // namespace motrel::app
