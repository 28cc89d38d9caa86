#include "select/ui/SelectByDialogs.h"

#include "select/ui/CSelectGroupDlg.h"
#include "select/ui/CSelectLevelDlg.h"
#include "select/ui/CSelectTypeDlg.h"

namespace quarvel::ui {

std::optional<GroupChoice> SelectByDialogs::chooseGroup(const std::vector<std::string>& groups)
{
    CSelectGroupDlg dlg(groups, m_pages, m_owner);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.choice();
}

std::optional<LevelChoice> SelectByDialogs::chooseLevel()
{
    CSelectLevelDlg dlg(m_prompt, m_owner);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.choice();
}

std::optional<TypeChoice> SelectByDialogs::chooseType()
{
    CSelectTypeDlg dlg(m_owner);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.choice();
}

} // namespace quarvel::ui
