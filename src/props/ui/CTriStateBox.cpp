/*
 * Turns on the third state and replaces the step a user's click takes; a setCheckState call from
 * code does not pass through nextCheckState.
 */
#include "props/ui/CTriStateBox.h"

namespace quarvel::ui {

CTriStateBox::CTriStateBox(QWidget* parent) : QCheckBox(parent)
{
    setTristate(true);
}

void CTriStateBox::nextCheckState()
{
    switch (checkState()) {
    case Qt::Unchecked:
        setCheckState(Qt::Checked);
        break;
    case Qt::Checked:
        setCheckState(Qt::PartiallyChecked);
        break;
    case Qt::PartiallyChecked:
        setCheckState(Qt::Unchecked);
        break;
    }
}

} // namespace quarvel::ui
