#pragma once
// The File Areas window's Select by dialogs: each use builds its dialog over
// the window, runs it modally and destroys it.
#include "areas/CodePage.h"
#include "platform/UserPrompt.h"
#include "select/SelectDialogs.h"

class QWidget;

namespace quarvel::ui {

class SelectByDialogs final : public SelectGroupPort, public SelectLevelPort, public SelectTypePort {
public:
    SelectByDialogs(QWidget* owner, UserPrompt& prompt, const CodePages& pages)
        : m_owner(owner), m_prompt(prompt), m_pages(pages)
    {
    }

    std::optional<GroupChoice> chooseGroup(const std::vector<std::string>& groups) override;
    std::optional<LevelChoice> chooseLevel() override;
    std::optional<TypeChoice> chooseType() override;

private:
    QWidget* m_owner;
    UserPrompt& m_prompt;
    CodePages m_pages;
};

} // namespace quarvel::ui
