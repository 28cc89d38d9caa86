/*
 * Each chooser builds its dialog over m_owner and hands it to run, which blocks until it closes.
 */
#include "select/ui/SelectByDialogs.h"

#include "select/ui/CSelectGroupDlg.h"
#include "select/ui/CSelectLevelDlg.h"
#include "select/ui/CSelectTypeDlg.h"

namespace quarvel::ui {

std::optional<GroupChoice> SelectByDialogs::chooseGroup(const std::vector<std::string>& groups)
{
    // Frees the dialog kept from the last use before the new one is built.
    m_closed.reset();
    return run(std::make_unique<CSelectGroupDlg>(groups, m_pages, m_owner));
}

std::optional<LevelChoice> SelectByDialogs::chooseLevel()
{
    m_closed.reset();
    return run(std::make_unique<CSelectLevelDlg>(m_prompt, m_owner));
}

std::optional<TypeChoice> SelectByDialogs::chooseType()
{
    m_closed.reset();
    return run(std::make_unique<CSelectTypeDlg>(m_owner));
}

} // namespace quarvel::ui
