/*
 * Draws the player's team from TeamMgr's copy and turns taps into requests or into a menu for the
 * chosen member. Data flows one way: the buttons only send, the server's answer changes TeamMgr,
 * and TeamMgr then calls UpdateTeamLayer, which rebuilds all the rows. Rows are cloned from a
 * template that init takes out of the layout. The role saved by updateBtnState later decides which
 * menu a tapped row opens.
 */
#include "social/team/team_layer.h"

#include <algorithm>

#include "base/saturate.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/scene_node_mgr.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"
#include "items/character/role_picture.h"
#include "social/menu/func_btn_mgr.h"
#include "social/team/team_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstButtonString = 899;  // plus the tag
constexpr int kAutoString = 936;
constexpr int kLeaveString = 921;
constexpr int kLowestInvitingRank = 3;
constexpr float kFigureScale = 0.95f;
constexpr Vec2 kFigurePlace{0.35f, 0.59f};  // of the cell picture's size
enum FigureZ { kWingZ = 1, kBodyZ, kWeaponZ };

// The look of the worn item type plus 1; 0 for none or an unknown type.
int lookOf(int itemPlusOne) {
    // The subtraction is done in 64 bits because the lowest int less 1 would overflow; the result
    // is then brought back into range.
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(base::saturated(int64_t{itemPlusOne} - 1));
    return type ? type->shape : 0;
}

void showFigurePart(Image& image, RolePart part, int sex, int look, Vec2 origin, float scale) {
    image.setAnchor(kTopLeft);
    showRolePart(image, part, sex, look, scale, origin);
}

}  // namespace

bool TeamLayer::init() {
    Widget* root = addLayout(*this, "team_layer");
    if (!root) return false;
    Widget* panel = root->get("team_layer_panel");
    // The tag is at once the number in the widget's name, the index in buttons_ and the offset of
    // the caption, so kCreate takes string 899 + 1 = 900. The close button gets no caption.
    for (int tag = 0; tag < kButtonCount; ++tag) {
        Widget* button = panel->get(numbered("btn_", tag));
        button->setTag(tag);
        button->onTap([this, tag] { ButtonCallBack(tag); });
        if (tag != kClose) setCaption(*button, tr(kFirstButtonString + tag));
        buttons_[tag] = button;
    }
    list_ = panel->get<ListView>("team_view_list");
    autoBox_ = panel->get<CheckBox>("check_box_0");
    autoBox_->onChange([](bool on) { TeamMgr::Inst()->Send_MSG_CS_TEAM_AUTO_SET_REQUEST(on); });
    auto* autoText = panel->get<Text>("desc_0");
    autoText->setText(tr(kAutoString));
    autoText_ = autoText;
    Widget* model = panel->get("team_cell");
    // The reference must be taken before the removal, which could otherwise destroy the model
    // along with its last owner.
    template_ = model->ref<Widget>();
    model->removeFromParent();

    // Needs the list, the template, the buttons and the auto box, so it follows all the lookups.
    UpdateTeamLayer();
    // The box shows the layout's state until the answer arrives through SetAutoState.
    TeamMgr::Inst()->Send_MSG_CS_TEAM_AUTO_QUERY_REQUEST();
    return true;
}

void TeamLayer::ButtonCallBack(int tag) {
    TeamMgr* team = TeamMgr::Inst();
    switch (tag) {
        case kClose:
            team->CloseTeamLayer();
            break;
        case kCreate:
            team->Send_MSG_CS_TEAM_CREATE_REQUEST();
            break;
        case kNearby:
            // The window opens without waiting for the answer; TeamMgr redraws it when the nearby
            // list comes.
            team->Send_MSG_CS_TEAM_NEAR_PLAYER_REQUEST();
            team->CreateTeamNearLayer();
            break;
        case kLeave:
            // Answered by the manager: a window of the server's may have replaced this one by then.
            askToConfirm(tr(kLeaveString), [] { TeamMgr::Inst()->Send_MSG_CS_TEAM_LEAVE(); });
            break;
        default:
            break;
    }
}

void TeamLayer::SetAutoState(bool on) {
    autoBox_->setChecked(on);
}

void TeamLayer::updateBtnState() {
    const TeamRole role = TeamMgr::Inst()->role();
    // Kept for ItemChooseCallBack, so the menus match the role the buttons were last drawn for.
    role_ = static_cast<int>(role);
    const bool inTeam = role != TeamRole::None;
    buttons_[kClose]->setVisible(true);
    buttons_[kCreate]->setVisible(!inTeam);
    buttons_[kNearby]->setVisible(true);
    buttons_[kLeave]->setVisible(inTeam);
    // Someone without a team and a leader both see the auto option; a plain member does not.
    const bool offersAuto = role != TeamRole::Member;
    autoBox_->setVisible(offersAuto);
    autoText_->setVisible(offersAuto);
}

void TeamLayer::UpdateTeamLayer() {
    list_->clearItems();
    // The cells are plain pointers to rows that have just been cleared, so they must go together
    // with the list.
    cells_.clear();
    selected_.clear();
    // The picture is made only to be measured, once for all the members.
    const Size figureArea = make<Image>(uiImage("layers_ui/team_layer/team_item_bg"))->size();
    int index = 0;
    // The index is the member's place in TeamMgr's list, not the row's place on screen. If the
    // leader comes third, the rows read 2, 0, 1 from the top.
    for (const TeamMemberInfo& member : TeamMgr::Inst()->members()) addMember(member, index++, figureArea);
    updateBtnState();
}

void TeamLayer::addMember(const TeamMemberInfo& member, int index, Size figureArea) {
    auto cell = template_->clone<Widget>();
    cell->setTouchable(true);
    cell->setTag(index);
    cell->onTap([this](Widget& sender) { ItemChooseCallBack(sender.tag(), sender.touch()); });
    Node* select = cell->get<Node>("select");
    select->setVisible(false);

    // A picture of 200 by 300 puts the figure's origin at 70, 177.
    const Vec2 origin{figureArea.width * kFigurePlace.x, figureArea.height * kFigurePlace.y};
    auto* weapon = cell->get<Image>("weapon");
    weapon->setZ(kWeaponZ);
    showFigurePart(*weapon, RolePart::Weapon, member.sex, lookOf(member.weaponItem), origin, kFigureScale);
    auto* body = cell->get<Image>("body");
    body->setZ(kBodyZ);
    showFigurePart(*body, RolePart::Body, member.sex, lookOf(member.clothItem), origin, kFigureScale);
    // The wing has no widget in the template. It is added beside the weapon so that its z of 1 is
    // weighed against the weapon's 3 and it is drawn behind.
    auto* wing = weapon->parent()->addChild(make<Image>(), kWingZ);
    wing->setName("wing");
    showFigurePart(*wing, RolePart::Wing, member.sex, lookOf(member.wingItem), origin, 1);

    cell->get<Text>("name")->setText(member.name);
    cell->get<Image>("job")->setImage(uiImage(numbered("public_ui/p_job_icon_", member.job)));
    cell->get<Text>("level")->setText(numbered("LV.", member.level));
    cell->get<Text>("guild")->setText(member.guildName);
    cell->get<Text>("map")->setText(SceneNodeMgr::Inst()->GetMapNameByMapId(member.mapId));
    cell->get("mark")->setVisible(member.isLeader());

    // Puts the leader on top wherever the server listed them; the others keep their order.
    if (member.isLeader()) {
        list_->insertItem(cell, 0);
    } else {
        list_->pushItem(cell);
    }
    // Keyed by name, so a repeated name leaves the map with the later cell.
    cells_.insert_or_assign(member.name, Cell{cell.get(), select});
}

void TeamLayer::ItemChooseCallBack(int tag, const Touch& touch) {
    // Nothing is selected after a rebuild, so this lookup may find no cell.
    if (const auto old = cells_.find(selected_); old != cells_.end()) old->second.select->setVisible(false);
    const auto chosen =
        std::ranges::find_if(cells_, [tag](const auto& entry) { return entry.second.cell->tag() == tag; });
    // The row's tag leads back to its name, which the menu needs; without a match no menu opens.
    if (chosen == cells_.end()) return;
    chosen->second.select->setVisible(true);
    selected_ = chosen->first;

    int menu = FuncBtnMgr::kOwnTeamRowMenu;
    if (selected_ != PlayerPropertyMgr::Inst()->playerName()) {
        const int position = GuildMgr::Inst()->guildInfo().position;
        // Positions 1 to 3 get the menus with inviting; 0 or 4 gets the plain ones.
        const bool ranked = position >= 1 && position <= kLowestInvitingRank;
        if (role_ == static_cast<int>(TeamRole::Leader)) {
            menu = ranked ? FuncBtnMgr::kTeamLeaderInvitingMenu : FuncBtnMgr::kTeamLeaderMenu;
        } else {
            menu = ranked ? FuncBtnMgr::kTeamMemberInvitingMenu : FuncBtnMgr::kTeamMemberMenu;
        }
    }
    FuncBtnMgr::Inst()->SetFuncLayerType(-1, selected_, menu, touch.start);
}
