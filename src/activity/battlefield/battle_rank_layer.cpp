/*
 * Draws the ranking window from the rows and the own row that BattleMgr holds; the layer itself
 * keeps just its widgets and the selected index. init() binds the list and draws whatever the
 * manager has at that moment, and a later answer from the server calls UpdateItem() again. Tapping
 * another player's row opens a menu for that name.
 */
#include "activity/battlefield/battle_rank_layer.h"

#include "activity/battlefield/battle_mgr.h"
#include "base/format.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "social/menu/func_btn_mgr.h"

using namespace engine;

namespace {

constexpr int kTitleString = 20613;
constexpr int kFirstHeaderString = 20614;
constexpr int kNotRankedString = 20618;
constexpr int kBattlefieldRule = 1;
constexpr int kPlayerMenu = 29;
constexpr int kNoTarget = -1;
constexpr const char* kHeaders[] = {"rank", "name", "guild", "score"};
constexpr const char* kMedals[] = {"p_rank_first", "p_rank_second", "p_rank_third"};

void showRank(Widget& row, int rank) {
    auto* text = row.get<Text>("rank");
    // The own row's widget is filled again on each update, so an old medal must go first;
    // otherwise a fall from rank 3 to 4 would show the medal together with the number.
    text->removeChildByName("medal");
    if (rank >= 1 && rank <= 3) {
        text->setText("");
        auto medal = make<Image>(uiImage(std::string("public_ui/") + kMedals[rank - 1]));
        medal->setName("medal");
        medal->setPosition({text->size().width / 2, text->size().height / 2});
        text->addChild(medal);
    } else {
        text->setText(rank == 0 ? tr(kNotRankedString) : base::format("%d", rank));
    }
}

}  // namespace

void showRankRow(Widget& row, const battle::RankData& data) {
    row.get<Text>("name")->setText(data.name);
    row.get<Text>("guild")->setText(data.guild);
    row.get<Text>("score")->setText(base::format("%d", data.score));
    showRank(row, data.rank);
}

bool BattleRankLayer::init() {
    Widget* root = addLayout(*this, "battle_rank_layer");
    if (!root) return false;
    root->get("close_btn")->onTap([] { BattleMgr::Inst()->CloseRankLayer(); });
    emptyPanel_ = root->get("panel_1");
    emptyPanel_->setVisible(false);
    panel_ = root->get("panel");
    panel_->get<Text>("title")->setText(tr(kTitleString));
    // The captions have consecutive string ids in the order of kHeaders, from 20614 for the rank
    // to 20617 for the score.
    for (int index = 0; index < 4; ++index)
        panel_->getChild<Text>(kHeaders[index])->setText(tr(kFirstHeaderString + index));
    root->get("rule")->onTap([this] { RuleButtonCallBack(); });
    redDot_ = root->get("red_dot");
    redDot_->setVisible(BattleMgr::Inst()->GetBattleRedState());

    Widget* model = root->get("item");
    rows_.bind(*panel_->get<ListView>("list_view"), *model, "selected");
    rows_.onSelect([this](int index) { itemTouchCallBack(index); });
    own_ = root->get("own_item");
    own_->get<Image>("back")->setImage(uiImage("public_ui/p_rank_own_item_bg"));
    // Comes after own_ is set, because UpdateItem() ends by filling the own row.
    UpdateItem();
    return true;
}

void BattleRankLayer::UpdateItem() {
    rows_.clear();
    const auto& data = BattleMgr::Inst()->rankRows();
    for (size_t index = 0; index < data.size(); ++index) {
        Widget& row = rows_.addRow();
        row.setTag(static_cast<int>(index));
        row.get<Image>("back")->setImage(uiImage(base::format("public_ui/p_list_item_bg_%d", index % 2)));
        showRankRow(row, data[index]);
    }
    // Clearing the rows loses the selection, so it is made again from the kept index. If the new
    // list is too short for it, no row is selected and the index stays.
    SelectedOneItem(selected_);
    panel_->setVisible(!data.empty());
    emptyPanel_->setVisible(data.empty());
    UpdateOwnShow();
}

void BattleRankLayer::UpdateOwnShow() {
    showRankRow(*own_, BattleMgr::Inst()->ownRow());
}

void BattleRankLayer::SelectedOneItem(int index) {
    if (!rows_.row(index)) return;
    rows_.select(index);
    selected_ = index;
}

void BattleRankLayer::itemTouchCallBack(int index) {
    // Stored before the checks below, so a tap on the player's own row is also kept through a
    // redraw.
    selected_ = index;
    const auto& data = BattleMgr::Inst()->rankRows();
    if (index < 0 || index >= static_cast<int>(data.size())) return;
    const std::string& name = data[index].name;
    // The player gets no menu for their own name.
    if (name == BattleMgr::Inst()->ownRow().name) return;
    Widget* row = rows_.row(index);
    FuncBtnMgr::Inst()->SetFuncLayerType(kNoTarget, name, kPlayerMenu, row->touch().start);
}

void BattleRankLayer::RuleButtonCallBack() {
    HintMgr::Inst()->CreateRuleHintLayer(kBattlefieldRule);
    redDot_->setVisible(false);
    // Saves the state as well, so the dot stays hidden when the window is opened again.
    BattleMgr::Inst()->SetBattleRedState(false);
}
