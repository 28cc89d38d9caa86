/*
 * Holds the given group values and list entries until the page is first shown, then puts them into
 * the controls. setValues only stores them, so it must come before initialize, which fills the
 * check boxes and, if there are entries, the lists. From then on the controls hold the current
 * state: slotClicked keeps each list in step with its check box, and takeValues reads the controls
 * and not the stored values.
 */
#include "props/ui/CPropFileGroup.h"

#include "areas/GroupDefinitions.h"
#include "platform/UserPrompt.h"
#include "props/ui/BoxEdit.h"
#include "res/Texts.h"
#include "ui_CPropFileGroup.h"
#include "widgets/AccessibleNames.h"

#include <QAbstractItemView>

namespace quarvel::ui {

CPropFileGroup::CPropFileGroup(const CodePages& pages, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CPropFileGroup>()), m_pages(pages)
{
    m_ui->setupUi(this);
    // Filled after setupUi has created the controls, with both arrays in the same order, since one
    // slot number picks a check box and its list.
    m_used = {m_ui->groupUsed1Check, m_ui->groupUsed2Check, m_ui->groupUsed3Check, m_ui->groupUsed4Check};
    m_lists = {m_ui->groupList1Combo, m_ui->groupList2Combo, m_ui->groupList3Combo, m_ui->groupList4Combo};
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        // The scroll bar stays, even when every entry fits.
        groupList(slot)->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Qt sends clicked for the operator's clicks and not for setChecked, so initialize does
        // not trigger slotClicked and enables the lists itself.
        connect(usedCheck(slot), &QCheckBox::clicked, this, [this, slot] { slotClicked(slot); });
        // The list has no label of its own: it reads as the check box that switches it on.
        nameAfter(*groupList(slot), *usedCheck(slot));
    }
}

CPropFileGroup::~CPropFileGroup() = default;

QCheckBox* CPropFileGroup::allGroupsCheck() const
{
    return m_ui->allGroupsCheck;
}

void CPropFileGroup::setValues(const GroupsValues& values, std::optional<std::vector<std::string>> groups)
{
    m_values = values;
    m_groups = std::move(groups);
}

void CPropFileGroup::initialize(UserPrompt& prompt, const std::string& caption)
{
    // The check boxes are set before the test for the group entries, so they show the area's
    // values even when the lists cannot be filled.
    m_ui->allGroupsCheck->setChecked(m_values.allGroups != 0);
    for (int slot = 0; slot < kGroupSlots; ++slot)
        usedCheck(slot)->setChecked(m_values.groupUsed[static_cast<std::size_t>(slot)] != 0);
    if (!m_groups) {
        Message m;
        m.text = texts::tr(texts::kCannotLoadGroups);
        m.caption = caption;
        m.icon = MessageIcon::Stop;
        prompt.show(m);
        return;
    }
    // Reached only with entries at hand, though there may be none in the vector; slotClicked
    // enables no list until this is set.
    m_loaded = true;
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(m_groups->size()));
    for (const std::string& name : *m_groups)
        entries.push_back(fromAnsi(name, m_pages));
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        QComboBox* list = groupList(slot);
        list->addItems(entries);
        disableEntryBeyondGroups(*list);
        // The position is set after the entries are added. On an empty list position 2 would
        // select nothing, and adding entries would then make Qt choose the first one; for the same
        // reason kNoChoice has to be set here to clear that automatic choice.
        list->setCurrentIndex(m_values.groupIndex[static_cast<std::size_t>(slot)]);
        list->setEnabled(usedCheck(slot)->isChecked());
    }
}

// Gives the area's values only after initialize, as the controls do not show them before. The
// sheet keeps to this by taking only pages that have been shown.
GroupsValues CPropFileGroup::takeValues() const
{
    GroupsValues v;
    v.allGroups = m_ui->allGroupsCheck->isChecked() ? 1 : 0;
    for (int slot = 0; slot < kGroupSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        v.groupUsed[i] = usedCheck(slot)->isChecked() ? 1 : 0;
        // The position is kept for an unchecked slot too, and a list without a choice gives -1,
        // the value of kNoChoice.
        v.groupIndex[i] = groupList(slot)->currentIndex();
    }
    return v;
}

void CPropFileGroup::slotClicked(int slot)
{
    // Without the group file the lists stay disabled whatever the boxes say.
    groupList(slot)->setEnabled(m_loaded && usedCheck(slot)->isChecked());
}

} // namespace quarvel::ui
