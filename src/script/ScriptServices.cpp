/*
 * Prints each message box as one line and settles it from the front of the answer queue. A
 * question without a fitting answer leaves by exception, which ScriptRunner::run turns into an
 * exit code.
 */
#include "script/ScriptServices.h"

#include "script/ScriptOutput.h"

#include <ostream>

namespace quarvel {

namespace {

bool offers(MessageButtons buttons, MessageAnswer answer)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return answer != MessageAnswer::Ok;
    }
    return false;
}

} // namespace

MessageAnswer ScriptPrompt::show(const Message& message)
{
    // Printed before either throw, so the output shows the question that ended the script.
    m_out << messageLine(message) << '\n';
    if (message.buttons == MessageButtons::Ok) {
        // A box with OK alone waits for nobody; a queued "ok" acknowledges it.
        if (!m_answers.empty() && m_answers.front().answer == MessageAnswer::Ok)
            m_answers.pop_front();
        // Any other queued answer stays in front for the next question.
        return MessageAnswer::Ok;
    }
    if (m_answers.empty())
        throw UnansweredQuestion{escapeMessageText(message.text)};
    // A copy, because pop_front destroys the element and the line is still needed for
    // MisfitAnswer.
    const Queued next = m_answers.front();
    m_answers.pop_front();
    if (!offers(message.buttons, next.answer))
        throw MisfitAnswer{next.line, "the answer does not fit the question: " + escapeMessageText(message.text)};
    return next.answer;
}

void ScriptView::showStatusText(const std::string& text)
{
    if (m_out != nullptr)
        *m_out << "status: " << escapeMessageText(text) << '\n';
}

void ScriptPrompt::beep()
{
    m_out << "beep\n";
}

} // namespace quarvel
