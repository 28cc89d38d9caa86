#pragma once
// Fakes of the dialog ports of the File Areas window: each answers as a test
// sets it and notes what it was shown. FakeDialogs holds one of each and
// hands them to a controller with the other services.
#include "editor/AreaEditorController.h"
#include "props/AreaPropertySheet.h"
#include "props/GlobalEdit.h"
#include "select/SelectDialogs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarvel::test {

// Edit Current's sheet: OK with what `edit` changes, or Cancel.
class FakeSheet : public AreaPropertySheet {
public:
    std::optional<AreaPageValues> editArea(const AreaSheetRequest& request) override
    {
        requests.push_back(request);
        if (during)
            during();
        if (cancel)
            return std::nullopt;
        AreaPageValues v = request.values;
        if (edit)
            edit(v);
        return v;
    }

    std::vector<AreaSheetRequest> requests;
    std::function<void(AreaPageValues&)> edit; // what the operator changes
    std::function<void()> during;              // what happens while the sheet is open
    bool cancel = false;
};

// The Global Area Editor: Apply with `answer`, or Cancel when it has none.
class FakeGlobalDialog : public GlobalEditPort {
public:
    std::optional<GlobalEditValues> askGlobalEdit(const std::vector<std::string>& groupList) override
    {
        ++shown;
        groups = groupList;
        return answer;
    }
    std::optional<GlobalEditValues> answer;
    std::vector<std::string> groups;
    int shown = 0;
};

// The three Select by dialogs: each gives its next answer (nothing: Cancel).
class FakeSelectDialogs : public SelectGroupPort, public SelectLevelPort, public SelectTypePort {
public:
    std::optional<GroupChoice> chooseGroup(const std::vector<std::string>& groups) override
    {
        ++opened;
        shownGroups = groups;
        return group;
    }
    std::optional<LevelChoice> chooseLevel() override
    {
        ++opened;
        if (during)
            during();
        return level;
    }
    std::optional<TypeChoice> chooseType() override
    {
        ++opened;
        return type;
    }
    std::optional<GroupChoice> group;
    std::optional<LevelChoice> level;
    std::optional<TypeChoice> type;
    std::vector<std::string> shownGroups;
    int opened = 0;
    std::function<void()> during; // what happens while the level dialog is open
};

struct FakeDialogs {
    FakeSheet sheet;
    FakeGlobalDialog global;
    FakeSelectDialogs select;

    // The controller's services with these dialogs and the code pages' defaults.
    AreaEditorServices services(UserPrompt& prompt, ProgressFactory& progress, AreaEditorView& view, FindMemory& memory)
    {
        return {prompt, progress, view, memory, sheet, global, select, select, select};
    }
};

} // namespace quarvel::test
