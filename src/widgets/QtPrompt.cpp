/*
 * Shows a Message as a modal Qt message box and gives back which button ended it. The message's
 * icon, buttons and default answer are translated to Qt's values on the way in, and the pressed
 * button to a MessageAnswer on the way out. The extra button has no standard value, so show()
 * tells it apart by its pointer before the translation back.
 */
#include "widgets/QtPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace quarvel::ui {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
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
    case MessageAnswer::Other:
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

// The window the box opens over. An open modal dialog comes first, so that the box belongs to it
// and not to a window it blocks. Null when the application has no active window; the box then has
// no parent.
QWidget* ownerNow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

MessageAnswer QtPrompt::show(const Message& message)
{
    // A title bar with the close button alone: without these hints some
    // window managers give a message box minimize and maximize buttons.
    QMessageBox box(boxIcon(message.icon), QString::fromStdString(message.caption),
                    QString::fromStdString(message.text), boxButtons(message.buttons), ownerNow(),
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
    box.setDefaultButton(boxButton(message.defaultAnswer));
    // Stays null without an extra button; the test after exec() then cannot take a null
    // clickedButton() for a press of it.
    QPushButton* other = nullptr;
    if (!message.otherButton.empty())
        other = box.addButton(QString::fromStdString(message.otherButton), QMessageBox::ActionRole);
    // Runs an event loop of its own until the box is closed, so timers and repaints of other
    // windows go on meanwhile.
    const int button = box.exec();
    if (other != nullptr && box.clickedButton() == other)
        return MessageAnswer::Other;
    return answerOf(button, message);
}

void QtPrompt::beep()
{
    QApplication::beep();
}

} // namespace quarvel::ui
