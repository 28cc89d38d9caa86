// Sort on Move: the selected rows gather at the anchor as for Move Selected,
// as one block in alphabetical order.
#include "editor/AreaEditorController.h"

#include "editor/AreaTexts.h"
#include "editor/Gathering.h"
#include "res/Strings.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace quarvel {

namespace {

// Rows with equal texts end up in the opposite of their old order: a row
// that arrives later goes before the equal rows already gathered. Reversing
// the block and then sorting it stably gives exactly that.
void sortBlock(const std::vector<AreaListEntry>& rows, GatheredOrder& gathered, bool ascending)
{
    // The texts are sorted with the rows they belong to, each compared
    // where it lies.
    struct Key {
        std::string_view text;
        int row;
    };
    const auto begin = gathered.order.begin() + gathered.blockStart;
    const auto end = begin + gathered.blockSize;
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(gathered.blockSize));
    for (auto it = end; it != begin;) {
        --it;
        keys.push_back({rows[static_cast<std::size_t>(*it)].text.view(), *it});
    }
    std::stable_sort(keys.begin(), keys.end(), [ascending](const Key& a, const Key& b) {
        const int c = compareAreaTexts(a.text, b.text);
        return ascending ? c < 0 : c > 0;
    });
    std::transform(keys.begin(), keys.end(), begin, [](const Key& key) { return key.row; });
}

} // namespace

void AreaEditorController::sortAscending()
{
    sortedMoveSelected(true);
}

void AreaEditorController::sortDescending()
{
    sortedMoveSelected(false);
}

void AreaEditorController::sortedMoveSelected(bool ascending)
{
    if (m_anchorIndex == -1) {
        showMessage(strings::kNoAnchor, loadString(strings::kNoAnchor), MessageIcon::Exclamation);
        return;
    }
    // The sort runs also without its window; the window closes once the
    // list shows the gathered block.
    auto window = m_services.progress.makeSorting();
    ProgressScope progress(*window, 0, m_list.count() - 1, std::nullopt);

    const StepScope scope(*this);
    GatheredOrder gathered = gatherAtAnchor(m_list.rows(), m_anchorIndex);
    sortBlock(m_list.rows(), gathered, ascending);
    // The walk over the list examines every row once and every moved row a
    // second time; the window gets one step for each.
    const int steps = m_list.count() + gathered.blockSize;
    for (int i = 0; i < steps; ++i)
        progress->stepIt();

    const int blockStart = gathered.blockStart;
    step().reorderRows(m_list, std::move(gathered.order)); // the step keeps the order
    setDirty(true);
    finishGathering(blockStart);
}

} // namespace quarvel
