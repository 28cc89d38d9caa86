/*
 * Shows messages either as modal QMessageBox dialogs or, when unattended, as entries in a list
 * that get scripted answers. The unattended flag, the answer queue, the recorded messages and the
 * beep count are function-local statics, so each QtPrompt shares them and the static methods reach
 * them without an object. Both show() and beep() look at the flag on entry, so a switch takes
 * effect from the next call. Two small mappings turn a message into box settings, and a third
 * turns the pressed button back into an answer.
 */
#include "app/ui/QtPrompt.h"

#include <QApplication>
#include <QMessageBox>

namespace quarvel::ui {

namespace {

std::deque<MessageAnswer>& queuedAnswers()
{
    static std::deque<MessageAnswer> answers;
    return answers;
}

std::vector<Message>& recordedMessages()
{
    static std::vector<Message> messages;
    return messages;
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    // Error and Stop share one box icon; None, or a value outside the enum, falls through to
    // NoIcon.
    case MessageIcon::Error:
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        // Ok leaves the switch for the final return, so a box has at least one button to close it
        // with.
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton boxButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MessageAnswer answerOf(int button, const Message& message)
{
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        // Closed without a button (Esc on Yes/No): the box's cancelling answer.
        return message.buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel
               : message.buttons == MessageButtons::YesNo     ? MessageAnswer::No
                                                              : MessageAnswer::Ok;
    }
}

// Unattended (tests, scripted runs): no box is ever shown, so nothing can
// block; every message is recorded and answered from the queue, or with its
// default answer when the queue is empty.
bool& unattendedFlag()
{
    // The environment is read once, on the first call; the variable's presence counts, even with
    // an empty value. Later changes come only through the returned reference.
    static bool unattended = qEnvironmentVariableIsSet("QUARVEL_UNATTENDED_PROMPTS");
    return unattended;
}

int& beepCount()
{
    static int beeps = 0;
    return beeps;
}

} // namespace

QtPrompt::QtPrompt(QWidget* parent) : m_parent(parent) {}

MessageAnswer QtPrompt::show(const Message& message)
{
    if (unattendedFlag()) {
        recordedMessages().push_back(message);
        if (queuedAnswers().empty())
            return message.defaultAnswer;
        // A queued answer is returned without checking it against the message's buttons: a queued
        // Cancel comes back even from a Yes/No message.
        const MessageAnswer answer = queuedAnswers().front();
        queuedAnswers().pop_front();
        return answer;
    }
    QMessageBox box(boxIcon(message.icon), QString::fromStdString(message.caption),
                    QString::fromStdString(message.text), boxButtons(message.buttons), m_parent);
    box.setDefaultButton(boxButton(message.defaultAnswer));
    // exec() blocks in its own event loop until the box closes, then gives the pressed standard
    // button as an int.
    return answerOf(box.exec(), message);
}

void QtPrompt::beep()
{
    if (unattendedFlag()) {
        ++beepCount();
        return;
    }
    QApplication::beep();
}

void QtPrompt::setNextAnswers(std::deque<MessageAnswer> answers)
{
    unattendedFlag() = true;
    // Replaces what was still queued instead of adding to it.
    queuedAnswers() = std::move(answers);
}

void QtPrompt::setUnattended(bool unattended)
{
    // Leaves the queue alone, so answers not yet used are still there when unattended is turned on
    // again.
    unattendedFlag() = unattended;
}

int QtPrompt::beeps()
{
    return beepCount();
}

// A reference to the live list: a later show() can grow it and move its elements, and clearShown()
// empties it.
const std::vector<Message>& QtPrompt::shownMessages()
{
    return recordedMessages();
}

void QtPrompt::clearShown()
{
    // Resets only what was recorded; queued answers and the flag stay.
    recordedMessages().clear();
    beepCount() = 0;
}

} // namespace quarvel::ui
