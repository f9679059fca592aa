// The rune and shield tabs of forging: the server's list of pieces, the current piece, and an upgrade button.
#pragma once

#include <array>
#include <map>
#include <string>

#include "common/windows/base_panel.h"
#include "engine/fwd.h"

// One class for both tabs, whose differences hang on kind_, fixed at construction. init() must
// have run before UpdatePanelView(), which writes through the pointers set there.
class ForgingListPanel : public BasePanel {
public:
    enum class Kind { Rune, Shield };

    ForgingListPanel(engine::Widget& layout, Kind kind) : BasePanel(layout), kind_(kind) {}
    bool init() override;
    void UpdatePanelView() override;

    const std::string& markedName() const { return marked_; }

private:
    // Plain pointers to a row in list_ and to its select mark; both are dropped when the list is
    // cleared.
    struct Row {
        engine::Widget* widget = nullptr;
        engine::Node* mark = nullptr;
    };
    struct Material {
        engine::Image* icon = nullptr;
        engine::Text* count = nullptr;
    };

    void ClearView();
    void addRow(const std::string& name, int icon);
    void showCurrent(int position);
    void showRuneLabels(int level);
    void showMaterials(int level);
    void ItemBtnCallBack(const std::string& name);
    void UpgradeCallBack();

    Kind kind_;
    engine::ListView* list_ = nullptr;
    engine::Image* current_ = nullptr;
    // The name of the marked row, empty while none is; UpdatePanelView() resets it.
    std::string marked_;
    std::map<std::string, Row> rows_;
    // Set by init() for a rune tab, null for a shield tab.
    std::array<engine::Text*, 2> runeLabels_{};
    // The reverse: filled for a shield tab, null for a rune tab.
    std::array<Material, 2> materials_{};
};

class ForgingRunePanel : public ForgingListPanel {
public:
    explicit ForgingRunePanel(engine::Widget& layout) : ForgingListPanel(layout, Kind::Rune) {}
};

class ForgingShieldPanel : public ForgingListPanel {
public:
    explicit ForgingShieldPanel(engine::Widget& layout) : ForgingListPanel(layout, Kind::Shield) {}
};
