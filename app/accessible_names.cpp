/*
 * Gives each field of a built calculator page a spoken name made from its caption and unit, with
 * its hint as the description, and ties each caption to its field as buddy. Each selector present,
 * and the page's CALC! button, are named the same way.
 */
#include "accessible_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string_view>

#include "form1.h"
#include "qstring_view.h"

namespace motrel::app {
namespace {

constexpr std::string_view calcDescription =
    "Computes the selected quantity from the other fields of this page.";

// "Speed" becomes "speed" inside a sentence; an abbreviation such as "RPM" stays as it is.
QString inSentence(QString caption) {
    // A one-letter caption is left as it is, since there is no second letter to test.
    if (caption.size() > 1 && caption.at(1).isLower()) caption[0] = caption.at(0).toLower();
    return caption;
}

}  // namespace

QString spokenCaption(const QLabel& label) {
    // Trimming before the colon test lets "Connecting rod:  " lose its colon. The second trim then
    // removes blanks before the colon, as in "Speed :".
    QString caption = label.text().trimmed();
    if (caption.endsWith(u':')) caption.chop(1);
    return caption.trimmed();
}

void describeForAssistiveTechnology(const BuiltPage& page) {
    for (const BuiltField& built : page.fields) {
        const QString caption = spokenCaption(*built.caption);
        const QString unit = built.unit ? spokenCaption(*built.unit) : QString();
        const QString description = toQString(TForm1::hintOf(built.row->hint)).trimmed();

        // A field with no unit label, or an empty one, is named by its caption alone. Caption
        // "Stroke" with unit "mm" gives "Stroke mm".
        built.field->setAccessibleName(unit.isEmpty() ? caption : caption + u' ' + unit);
        built.field->setAccessibleDescription(description);
        // With the field as buddy, a mnemonic in the caption moves the focus to the field.
        built.caption->setBuddy(built.field);
        if (built.selector != nullptr) {
            built.selector->setAccessibleName(
                QStringLiteral("Select %1 to compute").arg(inSentence(caption)));
            built.selector->setAccessibleDescription(description);
        }
    }
    page.calcButton->setAccessibleName(page.calcButton->text().trimmed());
    page.calcButton->setAccessibleDescription(toQString(calcDescription));
}

}  // namespace motrel::app
