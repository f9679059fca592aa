/*
 * Shows one of two descriptions, depending on the bead level held by ForgingMgr: the exchange
 * while it is 0 or less, the upgrade once it is positive. The fixed widgets are built in init, and
 * UpdatePanelView redraws the row of beads and sets the state for the level. All buttons end in
 * BtnCallBack, which sends their tag to the manager.
 */
#include "items/forging/forging_bead_panel.h"

#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "items/forging/forging_mgr.h"

using namespace engine;

namespace {

// These strings are item names, used to look up the icons of the first description.
constexpr int kFirstBeadString = 1410;
constexpr int kFirstDescriptionString = 1420;
constexpr int kFirstButtonString = 1430;  // tags 1 to 4
constexpr Color kDescriptionColor{239, 175, 85};
constexpr int kLastStepLevel = 9;  // from this level on there is no further bead to step to
constexpr int kDimmed = 180;

// A tag is both the value sent to the manager and the key to the button's caption, so renumbering
// changes both.
enum ButtonTag { kExchangeFirst = 1, kExchangeSecond = 2, kUpgrade = 3, kStep = 4 };

std::string circlePath() {
    return uiImage("public_ui/p_btn_circle_0");
}

// Returns null for a name that the item table does not have; callers then leave the place empty.
Ref<Image> iconOf(const std::string& name) {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByName(name);
    return type ? make<Image>(itemIconPath(type->icon)) : nullptr;
}

}  // namespace

bool ForgingBeadPanel::init() {
    Widget* holder = layout().get("bead_icon");
    currentBead_ = holder->add<Image>(uiImage("public_ui/p_alpha"));
    currentBead_->setPosition({holder->width() / 2, holder->height() / 2});
    for (int page = 0; page < 2; ++page) {
        Widget* description = descriptions_[page] = layout().get(numbered("desc_panel_", page));
        auto* text =
            description->add<OutLineLabel>(tr(kFirstDescriptionString + page), 22, kDescriptionColor);
        text->setName("desc_text");
        // Leaves a margin around the text: a panel 400 wide gives it 340.
        text->setArea(description->size() * 0.85f);
        text->setPosition({description->width() / 2, description->height() / 2});
    }
    for (int i = 0; i < kBeadCells; ++i) {
        Widget* cell = descriptions_[0]->get(numbered("icon_bg_", i));
        if (auto icon = iconOf(tr(kFirstBeadString + i))) {
            icon->setPosition({cell->width() / 2, cell->height() / 2});
            cell->addChild(icon);
        }
    }
    addButton(*layout().get("btn_exchange_0"), kExchangeFirst);
    addButton(*layout().get("btn_exchange_1"), kExchangeSecond);
    progress_ = descriptions_[1]->get<Bar>("exp_bar");
    addButton(*descriptions_[1]->get("btn_upgrate"), kUpgrade);
    step_ = layout().add<Button>(uiImage("public_ui/p_g_button_0"), uiImage("public_ui/p_g_button_1"),
                                 uiImage("public_ui/p_g_button_2"));
    step_->setName("btn_step");
    step_->setZ(2);
    // Stays hidden until UpdatePanelView knows the level.
    step_->setVisible(false);
    addButton(*step_, kStep);
    // A node of its own, so the row can be emptied without touching the other widgets.
    beadRow_ = layout().add<Node>();
    // The page waits for a reply of its own; what an earlier opening received is not drawn.
    return true;
}

void ForgingBeadPanel::addButton(Widget& button, int tag) {
    button.setTag(tag);
    // Tags start at 1 and the strings at 1430, so tag 3 takes 1432.
    setCaption(button, tr(kFirstButtonString + tag - 1));
    button.onTap([this, tag] { BtnCallBack(tag); });
}

void ForgingBeadPanel::BtnCallBack(int tag) {
    ForgingMgr::Inst()->Send_MSG_CS_FORGING_UPGRATE_BEAD(tag);
}

void ForgingBeadPanel::UpdatePanelView() {
    const ForgingMgr* forging = ForgingMgr::Inst();
    const auto& beads = forging->GetBeadData();
    const Size page = layout().size();
    // A temporary image, made only to measure the circle.
    const float width = Image(circlePath()).width();
    const int count = static_cast<int>(beads.size());
    // Equal gaps between the circles and at both edges. Five circles of 100 on a page of 620 leave
    // 120 / 6 = 20, so xOf gives 70 for the first and 190 for the second.
    const float gap = (page.width - count * width) / (count + 1);
    const auto xOf = [&](int i) { return (gap + width) * i + gap + width / 2; };

    beadRow_->removeAllChildren();
    for (int i = 0; i < count; ++i) {
        auto icon = iconOf(beads[i]);
        // Skipping an unknown bead leaves a hole; the others keep their places, as xOf depends on
        // the index alone.
        if (!icon) continue;
        auto* circle = beadRow_->add<Image>(circlePath());
        circle->setPosition({xOf(i), page.height * 0.15f});
        icon->setPosition({circle->width() / 2, circle->height() / 2});
        circle->addChild(icon);
    }

    const auto [level, progress, maximum] = forging->GetBeadLevel();
    descriptions_[0]->setVisible(level <= 0);
    descriptions_[1]->setVisible(level > 0);
    step_->setVisible(level > 0 && level < kLastStepLevel);
    // What follows concerns the upgrade description only, and beads[level - 1] needs a level of at
    // least 1.
    if (level <= 0) return;

    // Levels count from 1 and the list from 0, so level 3 shows beads[2]. A level beyond the list
    // or an unknown name gives the blank picture.
    const auto* type = level <= count ? ItemDataMgr::Inst()->FindItemDataByName(beads[level - 1]) : nullptr;
    currentBead_->setImage(type ? itemIconPath(type->icon) : uiImage("public_ui/p_alpha"));
    // The new picture may differ in size from the one before.
    currentBead_->useImageSize();
    progress_->setPercent(percentOf(progress, maximum));
    // Since xOf counts from 0, passing the level gives the place of the next bead: at level 3 the
    // button stands at the fourth.
    step_->setPosition({xOf(level), page.height * 0.05f});
    const bool ready = progress >= maximum;
    // Below the maximum the button remains in view, but dimmed and deaf to taps.
    step_->setOpacity(ready ? 255 : kDimmed);
    step_->setTouchable(ready);
}
