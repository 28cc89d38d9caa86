/*
 * Asks for one set of changes and returns it as a single value. The constructor binds the edit
 * boxes to their rules, fills four equal group lists and ties controls to the check boxes that
 * switch them on. On Apply, accept reads every edit box, has takeGlobalEditBoxes judge them
 * together, and adds the check states and list positions only if none is refused. m_values is
 * written at the very end of that path, so a refused attempt leaves no partial result.
 * QtGlobalEditDialog runs the dialog once and turns any ending but Apply into an empty optional.
 */
#include "props/ui/CGlobalEditDlg.h"

#include "areas/GroupDefinitions.h"
#include "platform/UserPrompt.h"
#include "props/ui/BoxEdit.h"
#include "res/Strings.h"
#include "ui_CGlobalEditDlg.h"
#include "widgets/AccessibleNames.h"

#include <QPushButton>

namespace quarvel::ui {

namespace {

// The half-checked state is the third answer, neither on nor off: it maps to Unchanged, while a
// cleared box means Off and so is a change in its own right.
TriState triStateOf(const QCheckBox& box)
{
    switch (box.checkState()) {
    case Qt::Unchecked:
        return TriState::Off;
    case Qt::Checked:
        return TriState::On;
    case Qt::PartiallyChecked:
        break;
    }
    return TriState::Unchanged;
}

} // namespace

CGlobalEditDlg::CGlobalEditDlg(const std::vector<std::string>& groups, UserPrompt& prompt, const CodePages& pages,
                               QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CGlobalEditDlg>()), m_prompt(prompt), m_pages(pages)
{
    // setupUi creates the controls that the rest of the constructor and the accessors use, so it
    // has to come first.
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("globalEdit"));
    // OK's place and look, with the dialog's own text, beside a standard Cancel.
    QPushButton* apply = m_ui->buttons->addButton(QDialogButtonBox::Ok);
    // Only the text differs from a standard OK button: the button keeps its accept role, so a
    // click still raises accepted and ends in accept below.
    apply->setText(tr("Apply"));
    apply->setObjectName(QStringLiteral("applyButton"));
    apply->setDefault(true);
    // Cancel's own text: some desktops' themes give it the letter of "&CD-ROM".
    QPushButton* cancel = m_ui->buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &CGlobalEditDlg::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &CGlobalEditDlg::reject);

    // box must return a control for each id listed here, as the result is dereferenced at once.
    for (const BoxId id :
         {BoxId::GlobalFilesReplace, BoxId::GlobalFilesWith, BoxId::GlobalListReplace, BoxId::GlobalListWith,
          BoxId::GlobalAccessLevel, BoxId::GlobalMinAge, BoxId::GlobalMaxFiles, BoxId::GlobalMaxKb})
        bindBox(*box(id), id, m_pages);
    for (CTriStateBox* flag : {m_ui->copyLocal, m_ui->freeDownload, m_ui->includeInTops, m_ui->allGroups})
        flag->setCheckState(Qt::PartiallyChecked); // leave each area's flag as it is

    // Every group record, in file order, in each list; the first group chosen.
    QStringList entries;
    for (const std::string& group : groups)
        entries << fromAnsi(group, m_pages);
    // Each slot gets its own copy of the entries, so an entry's position means the same group in
    // all four lists. The entry past the last group number is disabled in each.
    for (int slot = 0; slot < static_cast<int>(kAreaGroupSlots); ++slot) {
        groupList(slot)->addItems(entries);
        disableEntryBeyondGroups(*groupList(slot));
        // With no group records there is nothing to choose, and accept then reads -1 from the
        // list.
        groupList(slot)->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    }

    // A substitution has two boxes, which are switched together; the calls with one control also
    // name that control after its check box.
    enableWith(m_ui->substFilesPath, {m_ui->filesReplace, m_ui->filesWith});
    enableWith(m_ui->substListPath, {m_ui->listReplace, m_ui->listWith});
    enableWith(m_ui->setAccessLevel, {m_ui->accessLevel});
    enableWith(m_ui->setMinAge, {m_ui->minAge});
    enableWith(m_ui->setMaxFiles, {m_ui->maxFiles});
    enableWith(m_ui->setMaxKb, {m_ui->maxKb});
    enableWith(m_ui->groupUsed1, {m_ui->groupIndex1});
    enableWith(m_ui->groupUsed2, {m_ui->groupIndex2});
    enableWith(m_ui->groupUsed3, {m_ui->groupIndex3});
    enableWith(m_ui->groupUsed4, {m_ui->groupIndex4});
}

CGlobalEditDlg::~CGlobalEditDlg() = default;

// The controls beside a check box are enabled exactly while it is checked;
// a disabled box keeps its text. A lone control beside it has no label of
// its own and reads as the check box.
void CGlobalEditDlg::enableWith(QWidget* check, std::initializer_list<QWidget*> controls)
{
    // The cast is unchecked, so callers must pass a QCheckBox or a class derived from it.
    auto* box = static_cast<QCheckBox*>(check);
    // The lambda below outlives this call, while the array behind an initializer_list does not, so
    // the pointers are copied into a vector that the lambda captures by value.
    const std::vector<QWidget*> beside(controls);
    if (beside.size() == 1)
        nameAfter(*beside.front(), *box);
    // This acts on later changes only. The enabled state at opening is whatever setupUi left, and
    // it has to agree with the check box.
    connect(box, &QCheckBox::toggled, this, [beside](bool on) {
        for (QWidget* w : beside)
            w->setEnabled(on);
    });
}

// Finds the control for a rule's id, both for binding and for going to a refused box. Other ids
// give null, which the constructor and accept do not test for, so a new box of this dialog needs a
// case here as well as a place in the binding loop.
QLineEdit* CGlobalEditDlg::box(BoxId id) const
{
    switch (id) {
    case BoxId::GlobalFilesReplace:
        return m_ui->filesReplace;
    case BoxId::GlobalFilesWith:
        return m_ui->filesWith;
    case BoxId::GlobalListReplace:
        return m_ui->listReplace;
    case BoxId::GlobalListWith:
        return m_ui->listWith;
    case BoxId::GlobalAccessLevel:
        return m_ui->accessLevel;
    case BoxId::GlobalMinAge:
        return m_ui->minAge;
    case BoxId::GlobalMaxFiles:
        return m_ui->maxFiles;
    case BoxId::GlobalMaxKb:
        return m_ui->maxKb;
    default:
        break;
    }
    return nullptr;
}

// The slot counts from 0 and must be below 4: slot 0 is groupIndex1 and slot 3 is groupIndex4. The
// index is not tested, and the loops over kAreaGroupSlots rely on that constant fitting this
// array.
QComboBox* CGlobalEditDlg::groupList(int slot) const
{
    QComboBox* lists[] = {m_ui->groupIndex1, m_ui->groupIndex2, m_ui->groupIndex3, m_ui->groupIndex4};
    return lists[slot];
}

void CGlobalEditDlg::accept()
{
    // The texts are matched to the members by position alone, and all of them are strings, so a
    // swapped pair would still compile and put one box's text under another's rule. Boxes whose
    // check box is off are read too.
    const GlobalEditBoxes boxes{boxText(*m_ui->listReplace, m_pages),  boxText(*m_ui->listWith, m_pages),
                                boxText(*m_ui->filesReplace, m_pages), boxText(*m_ui->filesWith, m_pages),
                                boxText(*m_ui->maxKb, m_pages),        boxText(*m_ui->maxFiles, m_pages),
                                boxText(*m_ui->minAge, m_pages),       boxText(*m_ui->accessLevel, m_pages)};
    GlobalEditValues taken;
    // The numbers and texts go into a local value first. On a refusal it is dropped, and m_values
    // stays as it was.
    if (const auto refused = takeGlobalEditBoxes(boxes, taken)) {
        Message m;
        m.text = refused->message;
        m.caption = loadString(strings::kMessageCaption);
        m.icon = MessageIcon::Exclamation;
        m_prompt.show(m);
        QLineEdit* edit = box(refused->box);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return; // the dialog stays open
    }
    taken.allGroups = triStateOf(*m_ui->allGroups);
    taken.copyLocal = triStateOf(*m_ui->copyLocal);
    taken.freeDownload = triStateOf(*m_ui->freeDownload);
    taken.includeInTops = triStateOf(*m_ui->includeInTops);
    const QCheckBox* used[] = {m_ui->groupUsed1, m_ui->groupUsed2, m_ui->groupUsed3, m_ui->groupUsed4};
    // The list position is taken even for a slot that is not checked; groupUsed is what tells the
    // two cases apart.
    for (int slot = 0; slot < static_cast<int>(kAreaGroupSlots); ++slot) {
        taken.groupUsed[static_cast<std::size_t>(slot)] = used[slot]->isChecked();
        taken.groupIndex[static_cast<std::size_t>(slot)] = groupList(slot)->currentIndex();
    }
    // These flags record which of the texts and numbers already in taken are meant to be applied.
    taken.setAccessLevel = m_ui->setAccessLevel->isChecked();
    taken.substListPath = m_ui->substListPath->isChecked();
    taken.substFilesPath = m_ui->substFilesPath->isChecked();
    taken.setMaxKb = m_ui->setMaxKb->isChecked();
    taken.setMaxFiles = m_ui->setMaxFiles->isChecked();
    taken.setMinAge = m_ui->setMinAge->isChecked();
    // Stored before QDialog::accept ends the dialog, so values() is complete by the time exec
    // returns.
    m_values = taken;
    QDialog::accept();
}

std::optional<GlobalEditValues> QtGlobalEditDialog::askGlobalEdit(const std::vector<std::string>& groups)
{
    CGlobalEditDlg dialog(groups, m_prompt, m_pages, m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // values() refers into the dialog, so the result is copied out before the dialog goes out of
    // scope.
    return dialog.values();
}

} // namespace quarvel::ui
