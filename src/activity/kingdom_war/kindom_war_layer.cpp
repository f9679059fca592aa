/*
 * Shows a guild's name, a time and three figures, each built from three images stacked in one
 * holder. init must run first: it looks up the texts and holders and adds the blank images that
 * SetConfig later dresses. Until SetConfig fills a place, its placeholder stays in view. Both
 * buttons end in CallbackBut, which closes the window through its manager.
 */
#include "activity/kingdom_war/kindom_war_layer.h"

#include "activity/center/activity_mgr.h"
#include "activity/kingdom_war/kindom_war_mgr.h"
#include "activity/kingdom_war/kindom_war_protocol.h"
#include "base/format.h"
#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "items/character/role_picture.h"

using namespace engine;

namespace {

constexpr int kGoString = 31400;
constexpr int kCloseTag = 0;
constexpr int kGoTag = 1;
constexpr int kTimedTab = 1;
constexpr int kKingdomWarActivity = 16;

// Adds an image to the holder, pinned by its top-left corner. The holder keeps it alive once the
// returned reference is gone, which lets init store bare pointers. Later parts are drawn over
// earlier ones, so the order of the calls sets the layers.
Ref<Image> blankPart(Node& holder) {
    auto part = make<Image>(uiImage("public_ui/p_alpha"));
    part->setAnchor({0, 1});
    holder.addChild(part);
    return part;
}

}  // namespace

bool KindomWarLayer::init() {
    Widget* root = addLayout(*this, "kindomwar_layer");
    if (!root) return false;
    Widget* panel = root->get("Panel_14");
    guild_ = panel->get<Text>("hh_name");
    time_ = panel->get<Text>("kq_time");
    guild_->setText("");
    time_->setText("");
    Widget* go = panel->get("button");
    setCaption(*go, tr(kGoString), 20);
    go->setTag(kGoTag);
    go->onTap([this] { CallbackBut(kGoTag); });
    Widget* close = panel->get("close");
    close->setTag(kCloseTag);
    close->onTap([this] { CallbackBut(kCloseTag); });
    for (int place = 0; place < 3; ++place) {
        Figure& figure = figures_[place];
        // The index is a Place value and also part of the widgets' names: the left figure, 0, uses
        // "normal_0", "normal_0_0" and "name_0".
        figure.placeholder = panel->get(base::format("normal_%d", place));
        figure.holder = panel->get<Node>(base::format("normal_0_%d", place));
        figure.name = panel->get<Text>(base::format("name_%d", place));
        // The weapon over the body, the body over the wing.
        figure.wing = blankPart(*figure.holder).get();
        figure.body = blankPart(*figure.holder).get();
        figure.weapon = blankPart(*figure.holder).get();
    }
    return true;
}

void KindomWarLayer::setHHName(std::string_view text) {
    guild_->setText(text);
}

void KindomWarLayer::setKQTime(std::string_view text) {
    time_->setText(text);
}

void KindomWarLayer::SetConfig(int place, std::string_view name, int prefix, int packed, int packed2) {
    // A place outside 0 to 2 would index past figures_, so it is ignored.
    if (place < 0 || place > 2) return;
    Figure& figure = figures_[place];
    figure.name->setText(name);
    const kingdom_war::Figure looks{prefix, packed, packed2};
    // Only the middle figure takes scale_; at its initial 1 it is drawn at the same scale as the
    // sides.
    const float scale = place == kMiddle ? scale_ : 1;
    const Vec2 origin{};
    showRolePart(*figure.wing, RolePart::Wing, prefix, looks.wing(), scale, origin);
    showRolePart(*figure.body, RolePart::Body, prefix, looks.cloth(), scale, origin);
    showRolePart(*figure.weapon, RolePart::Weapon, prefix, looks.weapon(), scale, origin);
    // Set again after the pictures, so that the three layers share their top-left corner whatever
    // showRolePart did to the anchor.
    for (Image* part : {figure.wing, figure.body, figure.weapon}) part->setAnchor({0, 1});
    figure.placeholder->setVisible(false);
}

void KindomWarLayer::CallbackBut(int tag) {
    // The window may be gone after this call, so what follows uses only the tag and another
    // manager, no member.
    KindomWarMgr::Inst()->CloseKindomWarLayer();
    if (tag != kGoTag) return;
    // The tab and the activity are chosen before the activity window is created, so that it can
    // open on them.
    ActivityMgr::inst()->SetFirstShowUIState(kTimedTab, kKingdomWarActivity);
    ActivityMgr::inst()->createActivityLayer();
}
