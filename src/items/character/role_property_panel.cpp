/*
 * Fills the page from PlayerPropertyMgr and BuffStateMgr. In init the numbered widgets are
 * gathered into lists, and UpdateProperty then writes the current values into them by index.
 * Loading and selecting the page run the same full redraw, and no values are kept between calls.
 */
#include "items/character/role_property_panel.h"

#include <fmt/format.h>

#include "common/kit/fight_power.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "world/buffs/buff_state_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kGaugeCount = 3;
// Also the number of desc_ and property_ widgets and of caption strings, which run from 5040 to
// 5050. A twelfth attribute would take 5051, the caption of the buffs.
constexpr int kAttributeCount = 11;
constexpr int kFirstAttributeString = 5040;
constexpr int kBuffsString = 5051;
constexpr float kGaugeFontSize = 17;
constexpr float kBuffGap = 4;

std::string rangeText(int low, int high) {
    return fmt::format("{}-{}", low, high);
}

}  // namespace

void RolePropertyPanel::Gauge::show(int64_t value, int64_t maximum) const {
    // The bar gets a percentage and the text the exact numbers: 50 of 200 sets 25 and reads
    // 50/200.
    bar->setPercent(percentOf(static_cast<double>(value), static_cast<double>(maximum)));
    text->setText(fmt::format("{}/{}", value, maximum));
}

bool RolePropertyPanel::init() {
    fightAnchor_ = layout().get("fight");
    for (int i = 0; i < kGaugeCount; ++i) {
        auto* bar = layout().get<Bar>(numbered("progressbar_", i));
        // The caption starts empty; Gauge::show fills it.
        gauges_.push_back({bar, setCaption(*bar, "", kGaugeFontSize)});
    }
    for (int i = 0; i < kAttributeCount; ++i) {
        layout().get<Text>(numbered("desc_", i))->setText(tr(kFirstAttributeString + i));
        values_.push_back(layout().get<Text>(numbered("property_", i)));
    }
    layout().get<Text>("desc_buff")->setText(tr(kBuffsString));
    buffs_ = layout().get<ListView>("buff_listview");
    buffs_->setGap(kBuffGap);
    // Comes last because it writes to the widgets gathered above.
    UpdateProperty();
    return true;
}

void RolePropertyPanel::UpdateProperty() {
    const PlayerSample& sample = *PlayerPropertyMgr::Inst()->GetSample();
    // The indices are those of the progressbar_ widgets, so the order is fixed by the layout.
    gauges_[0].show(sample.hp, sample.maxHp);
    gauges_[1].show(sample.mp, sample.maxMp);
    gauges_[2].show(sample.exp, sample.maxExp);
    showAttributes();
    showFightPower(*fightAnchor_, PlayerPropertyMgr::Inst()->GetSpecial()->fightPower);
    showBuffs();
}

void RolePropertyPanel::showAttributes() {
    const PlayerSample& sample = *PlayerPropertyMgr::Inst()->GetSample();
    const PlayerSpecial& special = *PlayerPropertyMgr::Inst()->GetSpecial();
    // The order is that of the caption strings and property_ widgets, not of the fields: attr1
    // stands at 6 and attr2 at 10. Moving an entry would put its value beside another caption.
    const std::array<std::string, kAttributeCount> texts = {
        std::to_string(sample.pkValue),
        std::to_string(special.criticalDamage),
        std::to_string(special.damageReduction),
        rangeText(sample.attr3Low, sample.attr3High),
        rangeText(sample.attr4Low, sample.attr4High),
        rangeText(sample.attr5Low, sample.attr5High),
        rangeText(sample.attr1Low, sample.attr1High),
        std::to_string(special.accuracy),
        std::to_string(special.agility),
        std::to_string(special.criticalRate),
        rangeText(sample.attr2Low, sample.attr2High),
    };
    for (int i = 0; i < kAttributeCount; ++i) values_[i]->setText(texts[i]);
}

void RolePropertyPanel::showBuffs() {
    // Cleared first, or each refresh would add the same buffs again.
    buffs_->clearItems();
    for (const auto& buff : BuffStateMgr::Inst()->buffs()) {
        auto* icon = buffs_->pushItem(make<Image>(bigBuffIconPath(buff.id)));
        // Every icon opens the same layer, whichever buff it shows.
        icon->onTap([] { BuffStateMgr::Inst()->CreateBuffStateLayer(); });
    }
}
