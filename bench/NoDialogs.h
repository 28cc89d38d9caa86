#pragma once
// The dialog ports for the benchmarks of commands that open no dialog: each
// is cancelled as it opens.
#include "editor/AreaEditorController.h"
#include "props/AreaPropertySheet.h"
#include "props/GlobalEdit.h"
#include "select/SelectDialogs.h"

namespace quarvel {

class NoDialogs final : public AreaPropertySheet,
                        public GlobalEditPort,
                        public SelectGroupPort,
                        public SelectLevelPort,
                        public SelectTypePort {
public:
    std::optional<AreaPageValues> editArea(const AreaSheetRequest&) override { return std::nullopt; }
    std::optional<GlobalEditValues> askGlobalEdit(const std::vector<std::string>&) override { return std::nullopt; }
    std::optional<GroupChoice> chooseGroup(const std::vector<std::string>&) override { return std::nullopt; }
    std::optional<LevelChoice> chooseLevel() override { return std::nullopt; }
    std::optional<TypeChoice> chooseType() override { return std::nullopt; }
};

} // namespace quarvel
