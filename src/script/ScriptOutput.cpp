/*
 * Turns a message and the controller's window state into the text a script prints. messageLine
 * passes the message text through escapeMessageText, which keeps one message to one line;
 * windowStateJson reads the controller without changing it and builds its JSON by hand in a fixed
 * key order.
 */
#include "script/ScriptOutput.h"

#include "areas/CodePage.h"
#include "platform/Json.h"
#include "platform/VisibleText.h"

namespace quarvel {

namespace {

std::string_view iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return "error";
    case MessageIcon::Question:
        return "question";
    case MessageIcon::Exclamation:
        return "exclamation";
    case MessageIcon::Information:
        return "information";
    case MessageIcon::Stop:
        return "stop";
    case MessageIcon::None:
        break;
    }
    return "none";
}

} // namespace

std::string escapeMessageText(std::string_view text)
{
    return visibleText(text);
}

std::string messageLine(const Message& message)
{
    std::string line = "message ";
    // A negative string number marks a text without one, so it prints as "-".
    line += message.stringId < 0 ? std::string("-") : std::to_string(message.stringId);
    line += ' ';
    line += iconName(message.icon);
    line += ": ";
    line += escapeMessageText(message.text);
    return line;
}

std::string windowStateJson(const AreaEditorController& controller)
{
    const AreaList& list = controller.list();
    const CodePages& pages = controller.codePages();
    std::string json = "{\"rows\":[";
    for (int row = 0; row < list.count(); ++row) {
        const AreaListEntry& e = list.entry(row);
        // Every row after row 0 brings its own leading comma, so an empty list gives "rows":[].
        json += row ? ",{\"text\":" : "{\"text\":";
        // Row texts are in the ANSI code page and must become UTF-8 before they are quoted as
        // JSON.
        json += jsonString(pages.ansiToUtf8(e.text));
        json += ",\"sourceIndex\":" + std::to_string(e.sourceIndex);
        json += e.selected ? ",\"selected\":true}" : ",\"selected\":false}";
    }
    json += "],\"caret\":" + std::to_string(list.caret());
    json += ",\"anchorIndex\":" + std::to_string(controller.anchorIndex());
    json += ",\"findPosition\":" + std::to_string(controller.findPosition());
    // dirty is written as the number 1 or 0, unlike selected, which is true or false.
    json += ",\"dirty\":" + std::string(controller.dirty() ? "1" : "0") + "}";
    return json;
}

} // namespace quarvel
