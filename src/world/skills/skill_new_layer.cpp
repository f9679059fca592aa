/*
 * Builds the skill window and keeps its rows, its detail view and its learn button on the same
 * skill. init binds the widgets before UpdateListView makes a row for each skill of the job. From
 * then on rows are found by position, so row n belongs to skill n of jobSkills(). showSkill is the
 * one place that changes currentSkill_, which the learn button sends. Every redraw makes a fresh
 * SkillStanding, so nothing about levels or points is stored here.
 */
#include "world/skills/skill_new_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "common/widgets/under_line_component.h"
#include "shop/money/money_mgr.h"
#include "shop/trade/trading_mrg.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/skill_icons.h"
#include "world/skills/skill_layer_mgr.h"
#include "world/skills/skill_standing.h"

using namespace engine;

namespace {

constexpr int kBoughtText = 30700;
constexpr int kSelfTaughtText = 30701;
constexpr int kTopLevelText = 30704;
constexpr int kUnlearnedOpacity = 80;
constexpr int kSkillScrollType = 361;
constexpr int kSkillScrollItemId = 31;

std::span<const SkillInfoMgr::SkillInfo> jobSkills() {
    return SkillInfoMgr::Inst()->GetOneJobInfo(PlayerPropertyMgr::Inst()->GetSample()->job);
}

void drawRow(Widget& row, const SkillStanding& skill) {
    const bool bought = skill.isBoughtWithPoints();
    const bool mastered = bought && skill.isAtTop();
    // The tag carries the skill's id back to showSkill when the row is selected.
    row.setTag(skill.info.id);
    auto* icon = row.get<Image>("skill_image");
    icon->setImage(skillIconPath(skill.info.id));
    // Only a skill that is bought with points is dimmed while unlearned; one that is not bought
    // stays at full opacity, learned or not.
    icon->setOpacity(bought && !skill.learned ? kUnlearnedOpacity : 255);
    row.get<Text>("skill_name")->setText(skill.info.name);
    skill.showLevel(*row.get<Text>("skill_lv"));
    // A skill that is not bought with points gets the self-taught text even at the top level,
    // because mastered requires bought.
    row.get<Text>("exp")->setText(tr(mastered ? kTopLevelText : bought ? kBoughtText : kSelfTaughtText));
    auto* points = row.get<Text>("have_exp");
    points->setText(skill.pointsText());
    points->setVisible(!mastered);
}

void showSkillScroll() {
    TradingMrg::Inst()->ShowItemTooltip(kSkillScrollType, kSkillScrollItemId);
}

}  // namespace

bool SkillNewLayer::init() {
    root_ = addLayout(*this, "skill_main_layer");
    if (!root_) return false;
    Widget* page = root_->get("kill_bg");
    rows_.bind(*page->get<ListView>("listview"), *page->get("skill_teampleat"), "skill_level");
    rows_.onSelect([this](int index) { showSkill(rows_.row(index)->tag()); });
    detail_.bind(*page);
    shortcuts_.bind(*root_->get("setting_bg"));
    bindButtons();
    UpdateListView();
    showPage(false);
    return true;
}

void SkillNewLayer::bindButtons() {
    root_->get("close")->onTap([] { SkillLayerMgr::Inst()->CloseSkillNewLayer(); });
    root_->get("chose_bg_1")->onTap([this] { showPage(false); });
    root_->get("chose_bg_2")->onTap([this] { showPage(true); });
    root_->get("chose_image_3")->onTap(showSkillScroll);
    // currentSkill_ is read at the tap and not when the button is bound, so the request names the
    // skill shown at that moment.
    root_->get("learing")->onTap(
        [this] { TradingMrg::Inst()->SendMsg(skill::kLearnRequest, currentSkill_); });

    Widget* link = root_->get("page_0");
    make<UnderLineComponent>()->attachToNode(link);
    link->onTap([] { MoneyMgr::Inst()->createMoneyExplainLayer(MoneyType::SkillPoints); });
}

void SkillNewLayer::showPage(bool shortcuts) {
    // The grid is rebuilt each time its page is opened, so skills learned since the last visit
    // appear in it.
    if (shortcuts) shortcuts_.UpdateSetting();
    const auto show = [this](const char* page, const char* tab, bool shown) {
        root_->get(page)->setVisible(shown);
        root_->get<Button>(tab)->setNormalImage(
            uiImage(shown ? "public_ui/p_tag_on" : "public_ui/p_tag_off"));
    };
    show("kill_bg", "chose_bg_1", !shortcuts);
    show("setting_bg", "chose_bg_2", shortcuts);
}

void SkillNewLayer::UpdateListView() {
    // With no skills there is no front() to show, and currentSkill_ stays skill::kNone.
    if (jobSkills().empty()) return detail_.showNothing();
    for (const auto& info : jobSkills()) drawRow(rows_.addRow(), SkillStanding(info));
    showSkill(jobSkills().front().id);
}

// The selection follows, so that the button always acts on the skill that is shown.
void SkillNewLayer::showSkill(int skillId) {
    const auto skills = jobSkills();
    const auto info = std::ranges::find(skills, skillId, &SkillInfoMgr::SkillInfo::id);
    // An id that is not among the job's skills leaves the selection and the detail view as they
    // were.
    if (info == skills.end()) return;
    currentSkill_ = skillId;
    rows_.select(static_cast<int>(info - skills.begin()));
    detail_.UpdateView(SkillStanding(*info));
}

void SkillNewLayer::UpdateInger(bool keep, int skillId) {
    int index = 0;
    for (const auto& info : jobSkills()) {
        // The index moves on even where a row is missing, which keeps the later rows paired with
        // their skills.
        if (Widget* row = rows_.row(index++)) drawRow(*row, SkillStanding(info));
    }
    showSkill(keep ? skillId : currentSkill_);
}
