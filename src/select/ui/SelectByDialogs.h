#pragma once
// The File Areas window's Select by dialogs: each use builds its dialog over
// the window, runs it modally and destroys it.
#include "select/SelectDialogs.h"

class QWidget;

namespace quarvel::ui {

class SelectByDialogs final : public SelectGroupPort, public SelectLevelPort, public SelectTypePort {
public:
    explicit SelectByDialogs(QWidget* owner) : m_owner(owner) {}

    std::optional<GroupChoice> chooseGroup(const std::vector<std::string>& groups) override;
    std::optional<LevelChoice> chooseLevel() override;
    std::optional<TypeChoice> chooseType() override;

private:
    QWidget* m_owner;
};

} // namespace quarvel::ui
