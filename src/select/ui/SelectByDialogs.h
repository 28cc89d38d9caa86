#pragma once
// The File Areas window's Select by dialogs: each use builds its dialog over
// the window and runs it modally. A closed dialog is destroyed when the next
// one opens, or with the window: not between the user's OK and the
// selection shown.
#include "areas/CodePage.h"
#include "platform/UserPrompt.h"
#include "select/SelectDialogs.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <utility>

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
    template <class Dialog> auto run(std::unique_ptr<Dialog> dialog) -> decltype(std::optional(dialog->choice()));

    QWidget* m_owner;
    UserPrompt& m_prompt;
    CodePages m_pages;
    std::unique_ptr<QDialog> m_closed;
};

template <class Dialog>
auto SelectByDialogs::run(std::unique_ptr<Dialog> dialog) -> decltype(std::optional(dialog->choice()))
{
    const bool accepted = dialog->exec() == QDialog::Accepted;
    auto choice = accepted ? std::optional(dialog->choice()) : std::nullopt;
    m_closed = std::move(dialog);
    return choice;
}

} // namespace quarvel::ui
