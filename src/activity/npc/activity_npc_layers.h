// The entry windows of the activity NPCs: the difficulties on the left, the chosen one in detail on the
// right, and the box that confirms a sweep.
#pragma once

#include <optional>
#include <string>

#include "common/kit/popup.h"
#include "common/kit/row_list.h"
#include "engine/scene/node.h"

// One window for the demon realm, the two team instances, Zmg and the dream land; its tag says which. It
// keeps no records: every redraw reads the manager's.
class ActivityNpcEntryLayer : public engine::Layer {
public:
    explicit ActivityNpcEntryLayer(int tag) : tag_(tag) {}
    bool init() override;

    int tag() const { return tag_; }
    // Rebuilt from the manager's records, row 0 selected.
    void updateListView();
    void setCellSelect(int index);
    void updataLayer(int index);

private:
    int rowCount() const;
    void fillRow(engine::Widget& row, int index) const;
    void fillZmg(int index);
    void fillInstance(int index);
    void fillDreamLand(int index);
    void showBoss(int animation, int scaleX, int scaleY, const std::string& name, int level,
                  const std::string& description);
    std::optional<std::string> enterBody(int index) const;
    void onClickedCellCallback(int index);
    void onClickedBtnCallback();
    // The demon realm's and both team instances' sweep.
    void onClickedSweepCallback() const;
    void onClickedMoneyWayCallback() const;
    void onClickedRuleBtnCallback() const;
    void CloseButtonCallBack() const;

    int tag_;
    RowList rows_;
    engine::Widget* panel_ = nullptr;
    engine::Widget* costPanel_ = nullptr;
};

// Asks whether to sweep the selected difficulty of the demon realm or a team instance.
class ActivityNpcSweepBox : public Popup {
public:
    explicit ActivityNpcSweepBox(int tag) : tag_(tag) {}
    bool init() override;

private:
    void onClickedCancelCallback() const;
    void onClickedExitCallback() const;

    int tag_;
};

// The staged challenge's stages, six to a row, with its figures and the three buttons the server allows.
class HlsyActivityNpcLayer : public engine::Layer {
public:
    bool init() override;
    // Everything again from the manager's record.
    void updataLayer();

private:
    void fillStage(engine::Widget& cell, int position) const;
    void onClickedChallengeBtnCallback() const;
    void onClickedSkipBtnCallback() const;
    void onClickedResetBtnCallback() const;
    void CloseButtonCallBack() const;
    void send(int choice) const;

    engine::Ref<engine::Widget> model_;
    engine::ListView* list_ = nullptr;
    engine::Widget* root_ = nullptr;
};
