/*
 * Keeps a freely typed edit and a stepping position side by side. Typed text is left as it is
 * until a step, which reads it, moves m_position and writes the result back.
 */
#include "select/ui/CLevelSpinBox.h"

#include "select/LevelEntry.h"

#include <QLineEdit>

#include <algorithm>

namespace quarvel::ui {

CLevelSpinBox::CLevelSpinBox(QWidget* parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setObjectName(QStringLiteral("accessLevelEdit"));
    setWrapping(true);
    setAccelerated(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void CLevelSpinBox::setText(const QString& text)
{
    lineEdit()->setText(text);
}

void CLevelSpinBox::stepBy(int steps)
{
    // Typing 500 and stepping up gives 501; an entry of 40000 is beyond the spin, so the old
    // m_position is stepped instead.
    const std::optional<unsigned> typed = parseLevelEntry(text().toStdString());
    if (typed && *typed <= static_cast<unsigned>(kLevelSpinMaximum))
        m_position = static_cast<int>(*typed);
    constexpr int span = kLevelSpinMaximum + 1;
    // The added span lifts a negative remainder back into range: from 0, a step of -1 leaves -1,
    // then 32767. From 32767, a step of 1 gives 0.
    m_position = ((m_position + steps) % span + span) % span;
    lineEdit()->setText(QString::number(m_position));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled CLevelSpinBox::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled; // it wraps
}

QValidator::State CLevelSpinBox::validate(QString&, int&) const
{
    return QValidator::Acceptable; // the dialog judges the entry on OK
}

QSize CLevelSpinBox::sizeHint() const
{
    // Room for "65535" and the arrows, as a short edit has.
    QSize size = QAbstractSpinBox::sizeHint();
    const int digits = fontMetrics().horizontalAdvance(QStringLiteral("000000"));
    size.setWidth(std::max(size.width(), digits + 30));
    return size;
}

} // namespace quarvel::ui
