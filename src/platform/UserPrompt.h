#pragma once
// Message boxes and the error beep, as the core asks for them. The desktop
// shows a real message box, the command line's script prints the message and
// takes a queued answer, tests record what was shown.
#include <string>

namespace quarvel {

enum class MessageIcon { None, Error, Question, Exclamation, Information, Stop };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel, Other };

struct Message {
    int stringId = -1; // the string table number, -1 when the text has none
    std::string text;  // UTF-8, line breaks as '\n'
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
    // A button of the window's own beside those of buttons, answered
    // MessageAnswer::Other ("Choose the system directory..."); empty: none.
    std::string otherButton = {};
};

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    virtual MessageAnswer show(const Message& message) = 0;
    virtual void beep() = 0;
};

} // namespace quarvel
