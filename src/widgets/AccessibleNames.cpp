/*
 * Strips the texts of labels and check boxes down to plain words and sets them as accessible
 * names; each way of naming goes through spokenText, so they read alike.
 */
#include "widgets/AccessibleNames.h"

#include <QAbstractButton>
#include <QLabel>

namespace quarvel::ui {

QString spokenText(const QString& shown)
{
    QString spoken;
    spoken.reserve(shown.size());
    // A lone '&' at the very end has no character to mark and is kept.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // "&&" shows one '&'; a lone '&' marks the mnemonic.
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size())
            ++i;
        spoken += shown[i];
    }
    // Trimmed before and after the colon goes: "&Area : " gives "Area :", then "Area ", then
    // "Area".
    spoken = spoken.trimmed();
    if (spoken.endsWith(QLatin1Char(':')))
        spoken.chop(1);
    return spoken.trimmed();
}

void nameAfter(QWidget& control, const QLabel& label)
{
    control.setAccessibleName(spokenText(label.text()));
}

void nameAfter(QWidget& control, const QAbstractButton& checkBox)
{
    const QString name = spokenText(checkBox.text());
    control.setAccessibleName(name);
    // Without '&' the label takes no key; hidden, it takes no place.
    auto* label = new QLabel(name, control.parentWidget());
    label->setObjectName(control.objectName() + QLatin1String("SpokenLabel"));
    label->setBuddy(&control);
    label->hide();
}

void nameAfterBuddies(QWidget& window)
{
    // A name set before this pass stays; of two labels with one buddy, the first with a text wins.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy != nullptr && buddy->accessibleName().isEmpty())
            nameAfter(*buddy, *label);
    }
}

} // namespace quarvel::ui
