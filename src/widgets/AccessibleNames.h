#pragma once
// The names a screen reader says for controls that the platform cannot name
// from their own texts: a list or a combo box named by the label beside it,
// a box that a check box switches on, named by the check box. The names are
// taken from the texts the window shows, so that they read as the window
// does in every language.
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

namespace quarvel::ui {

// A control's text as spoken: without the mnemonic's '&' and the closing colon.
QString spokenText(const QString& shown);

void nameAfter(QWidget& control, const QLabel& label);
// The bridge of Linux reads a combo box's name from the label it is
// "labelled by" (a label whose buddy it is), its own name being its current
// text; so besides the name the control gets such a label, hidden, with the
// check box's text.
void nameAfter(QWidget& control, const QAbstractButton& checkBox);
// Each control of the window that a label is the buddy of, and that has no
// name yet, takes the label's text. A list ignores its buddy; a box in a
// group box would otherwise read as the group's title.
void nameAfterBuddies(QWidget& window);

} // namespace quarvel::ui
