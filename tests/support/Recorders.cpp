/*
 * Writes every progress call down as text in the order it came, and answers prompts from a queue.
 */
#include "support/Recorders.h"

namespace quarvel::test {

bool ProgressRecorder::create()
{
    calls.emplace_back("create");
    alive = true;
    return true;
}

void ProgressRecorder::setRange(int low, int high)
{
    calls.push_back("range " + std::to_string(low) + " " + std::to_string(high));
}

// The result is 10 whatever step is passed or was set before.
int ProgressRecorder::setStep(int step)
{
    calls.push_back("step " + std::to_string(step));
    return 10;
}

void ProgressRecorder::setText(std::string_view text)
{
    calls.push_back("text " + std::string(text));
}

// Gives the count before this call: 0 first, then 1.
int ProgressRecorder::stepIt()
{
    calls.emplace_back("stepIt");
    return steps++;
}

void ProgressRecorder::destroy()
{
    calls.emplace_back("destroy");
    alive = false;
}

MessageAnswer ScriptedPrompt::show(const Message& message)
{
    // Recorded first, so a prompt left to its default answer shows up too.
    shown.push_back(message);
    if (answers.empty())
        return message.defaultAnswer;
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
}

} // namespace quarvel::test
