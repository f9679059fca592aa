/*
 * Holds the player's skill state: the rules of each skill, the learned skills with their levels,
 * running cool-downs, skill points and shortcut slots. Server messages fill the rules and the
 * learned list, and the rules have to arrive first, because a learned skill counts as active only
 * if its rules are known by then. Launch checks, windows and the skill bar read from this state.
 * Shortcuts are loaded on construction and written back by SaveShortcut, while CalcSKillCD has to
 * be called regularly for cool-downs to end.
 */
#include "world/skills/skill_layer_mgr.h"

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/kit/result_hints.h"
#include "common/messages/message_mgr.h"
#include "common/tables/skill_info_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"
#include "hud/main/main_item_mgr.h"
#include "hud/unlocks/unlock_mgr.h"
#include "platform/crash_log.h"
#include "world/player/player_property_mgr.h"
#include "world/settings/assisitant_setting_mgr.h"
#include "world/skills/skill_new_layer.h"
#include "world/skills/skill_noble_layer.h"

namespace {

constexpr int kConsumed = netMessageHandler::kConsumed;
constexpr int kBadBody = netMessageHandler::kBadBody;

constexpr int kNotCastableText = 26;
constexpr int kLearnedText = 30705;
constexpr int kRaisedText = 30709;
const ResultHints kRefusalTexts{{-2, 30706}, {-3, 30707}, {-4, 30708}};

// A remainder this small counts as finished, so rounding in the float subtraction does not hold a
// skill back for one more update.
constexpr float kCooledMs = 0.001f;
constexpr int kNobleWindowZ = 3;
constexpr int kNobleRowsPerStage = 6;  // three jobs, two sexes
// Fields 0 to 2 are stage, job and sex; field 3 is not read.
constexpr size_t kFirstNobleItemField = 4;

// The main slot falls back to the plain attack, so clearing it still leaves something to launch.
int emptyValueOf(int slot) {
    return slot == SkillLayerMgr::kMainSlot ? skill::kPlainAttack : skill::kNone;
}

bool isSlot(int slot) {
    return slot >= 0 && slot < SkillLayerMgr::kSlotCount;
}

void logCount(size_t count) {
    platform::crashLog("Skill!!!", base::format("0.itemCount:%d", count));
}

}  // namespace

SkillLayerMgr* SkillLayerMgr::Inst() {
    return base::singleton<SkillLayerMgr>();
}

SkillLayerMgr::SkillLayerMgr() {
    // Sets the defaults before the stored shortcuts are read, so that loaded values replace them
    // and not the other way round.
    ClearShortcut();
    XmlMgr::inst()->rigisterTarget(this);
    XmlMgr::inst()->ReadXml(XmlMgr::kSkillShortcuts);

    g_loadtxt(dataTablePath("noble_skill_config.txt"), ',', [this](const base::Fields& fields) {
        NobleSkillRow row{.stage = fields.number(0), .job = fields.number(1), .sex = fields.number(2)};
        for (size_t i = 0; i < row.itemTypes.size(); ++i)
            row.itemTypes[i] = fields.number(kFirstNobleItemField + i);
        nobleRows_.push_back(row);
    });
}

// --- Shortcuts

int SkillLayerMgr::GetShortcut(int slot) const {
    // A slot outside the bar, such as the -1 of a slot not yet chosen, reads as kNone.
    return isSlot(slot) ? shortcuts_[slot] : skill::kNone;
}

// Puts a skill into a slot and takes it out of the slot it held before. If the slot already holds
// the skill, nothing happens, not even a save.
void SkillLayerMgr::SetShortcut(int slot, int skillId, bool save) {
    if (GetShortcut(slot) == skillId) return;
    // The plain attack is let through without being in the active set; other skills must be
    // learned and active.
    if (skillId != skill::kPlainAttack && !isActiveSkill(skillId)) return showHint(tr(kNotCastableText));
    if (isSlot(slot)) {
        // Keeps a skill in one slot at a time. If it leaves the main slot, the plain attack takes
        // its place there; another slot becomes empty.
        if (const auto former = std::ranges::find(shortcuts_, skillId); former != shortcuts_.end())
            *former = emptyValueOf(static_cast<int>(former - shortcuts_.begin()));
        shortcuts_[slot] = skillId;
        if (skillWindow_) skillWindow_->UpdateSCIcon();
    }
    if (save) SaveShortcut();
}

void SkillLayerMgr::CleanShortcut(int slot) {
    if (!isSlot(slot)) return;
    shortcuts_[slot] = emptyValueOf(slot);
    if (skillWindow_) skillWindow_->UpdateSCIcon();
    SaveShortcut();
}

void SkillLayerMgr::ClearShortcut() {
    for (int slot = 0; slot < kSlotCount; ++slot) shortcuts_[slot] = emptyValueOf(slot);
}

void SkillLayerMgr::SaveShortcut() {
    XmlMgr::inst()->SaveXml(XmlMgr::kSkillShortcuts);
}

void SkillLayerMgr::onReadXmlFinish(const std::vector<int>& values) {
    // The stored list may differ in length from the bar: surplus values are ignored and slots
    // without a value become kNone.
    for (size_t slot = 0; slot < shortcuts_.size(); ++slot)
        shortcuts_[slot] = slot < values.size() ? values[slot] : skill::kNone;
}

std::vector<int> SkillLayerMgr::valuesToSave() const {
    return {shortcuts_.begin(), shortcuts_.end()};
}

// Searches from the slot just below the main one down to slot 0 and takes the first empty one.
// When all are taken, the shortcuts stay as they are and the main bar is not told.
void SkillLayerMgr::fillEmptySlot(int skillId) {
    for (int slot = kMainSlot - 1; slot >= 0; --slot) {
        if (shortcuts_[slot] != skill::kNone) continue;
        SetShortcut(slot, skillId, true);
        return mainItemMgr::Inst()->handle_MSG_SC_PLAYER_ADD_SKILL(skillId);
    }
}

// --- Skills

const SkillLayerMgr::BastSkillData* SkillLayerMgr::FindExpById(int skillId) const {
    const auto found = std::ranges::find(learnedSkills_, skillId, &BastSkillData::id);
    return found != learnedSkills_.end() ? &*found : nullptr;
}

bool SkillLayerMgr::IsSkillLearned(int skillId) const {
    return skillId == skill::kPlainAttack || FindExpById(skillId);
}

// A skill without rules counts as lacking mana, since its cost is unknown.
bool SkillLayerMgr::IsEnoughMana(int skillId) const {
    if (skillId == skill::kPlainAttack) return true;
    const auto* rules = findOrNull(skillTable_, skillId);
    return rules && PlayerPropertyMgr::Inst()->GetSample()->mp >= rules->manaCost;
}

// True at all times for the plain attack, which each of the three checks exempts; its pace is
// governed by plainAttackCoolDown_ instead.
bool SkillLayerMgr::IsAbleToLaunch(int skillId) const {
    return IsSkillLearned(skillId) && !IsSkillCD(skillId) && IsEnoughMana(skillId);
}

int SkillLayerMgr::GetSkillNeedLvByID(int skillId) const {
    const auto* rules = findOrNull(skillTable_, skillId);
    return rules ? rules->playerLevelFor(0) : -1;
}

// Rules and running cool-downs are kept, so a fresh learned list does not make a cooling skill
// ready.
void SkillLayerMgr::ClearSkillData() {
    learnedSkills_.clear();
    activeSkills_.clear();
}

// The skill is recorded as learned either way. The result tells whether its rules are known,
// without which it cannot become active.
bool SkillLayerMgr::CreateOneInfo(const BastSkillData& learned) {
    learnedSkills_.push_back(learned);
    const auto* rules = findOrNull(skillTable_, learned.id);
    if (rules && rules->active) activeSkills_.insert(learned.id);
    return rules;
}

// --- Cool-downs

bool SkillLayerMgr::IsSkillCD(int skillId) const {
    // Being in coolingMs_ is what makes a skill cooling. One without rules is reported as cooling
    // too, which keeps it from being launched.
    return skillId != skill::kPlainAttack && (!skillTable_.contains(skillId) || coolingMs_.contains(skillId));
}

// Gives the full cool-down, not the time left, and -1 for a skill without rules.
float SkillLayerMgr::GetSkillCDByID(int skillId) const {
    const auto* rules = findOrNull(skillTable_, skillId);
    return rules ? rules->coolDownMs : -1;
}

void SkillLayerMgr::SetSkillCDByID(int skillId) {
    if (skillId != skill::kPlainAttack) {
        if (!skillTable_.contains(skillId)) return;
        // try_emplace leaves a running cool-down alone, so a second call does not prolong it.
        coolingMs_.try_emplace(skillId, GetSkillCDByID(skillId));
    }
    mainItemMgr::Inst()->SetSkillCDByID(skillId);
}

// dt is in seconds: a cool-down of 1000 ms stands at 984 after an update of 0.016. Dropping the
// entry is what makes the skill ready.
void SkillLayerMgr::CalcSKillCD(float dt) {
    for (auto& [skillId, left] : coolingMs_) left -= dt * 1000;
    std::erase_if(coolingMs_, [](const auto& entry) { return entry.second <= kCooledMs; });
}

void SkillLayerMgr::setPlainAttackCooldown(int milliseconds) {
    plainAttackCoolDown_ = milliseconds;
}

// --- Windows

SkillNewLayer* SkillLayerMgr::CreateSkillNewLayer() {
    return skillWindow_.open(UILayerType::Skills, [this] { CloseSkillNewLayer(); });
}

void SkillLayerMgr::CloseSkillNewLayer() {
    if (!skillWindow_) return;
    skillWindow_.close();
    // Also covers shortcuts that were set without saving while the window was open; the main bar
    // is then brought in line.
    SaveShortcut();
    mainItemMgr::Inst()->UpdateSkillShortcut();
}

void SkillLayerMgr::CreateSkillNobleLayer() {
    nobleWindow_.openIn(*UINode::Inst(), kNobleWindowZ);
}

void SkillLayerMgr::CloseSkillNobleLayer() {
    nobleWindow_.close();
}

// Whole stages only: 36 rows make 6 stages, and 40 rows still make 6.
int SkillLayerMgr::nobleStageCount() const {
    return static_cast<int>(nobleRows_.size()) / kNobleRowsPerStage;
}

// Null when no row matches all three values.
const SkillLayerMgr::NobleSkillRow* SkillLayerMgr::GetNobleSkillData(int stage, int job, int sex) const {
    const auto found = std::ranges::find_if(nobleRows_, [&](const NobleSkillRow& row) {
        return row.stage == stage && row.job == job && row.sex == sex;
    });
    return found != nobleRows_.end() ? &*found : nullptr;
}

// --- Messages

int SkillLayerMgr::handle_MSG_SC_PLAER_ALLBEATSKILL(const netMessage& message) {
    const auto table = skill::parseRulesList(message.body());
    if (!table) return kBadBody;
    // The first rules received for an id stay; a later list only adds skills that are not yet
    // known.
    for (const auto& rules : *table) skillTable_.try_emplace(rules.id, rules);
    logCount(table->size());
    return kConsumed;
}

// The list replaces everything learned so far. It is parsed before the old data is cleared, so an
// unreadable body leaves the state as it was.
int SkillLayerMgr::handle_MSG_SC_PLAYER_SKILL_DATA(const netMessage& message) {
    const auto list = skill::parseLearnedList(message.body());
    if (!list) return kBadBody;
    ClearSkillData();
    for (const auto& learned : *list) CreateOneInfo(learned);
    logCount(list->size());
    return kConsumed;
}

int SkillLayerMgr::handle_MSG_SC_PLAYER_ADD_SKILL(const netMessage& message) {
    const auto learned = skill::parseLearned(message.body());
    if (!learned) return kBadBody;
    // Must run before fillEmptySlot, because SetShortcut accepts only skills already marked
    // active. Without rules the skill is stored, but no slot, setting or unlock follows.
    if (!CreateOneInfo(*learned)) return kConsumed;
    AssisitantSettingMgr::inst()->handle_MSG_SC_PLAYER_ADD_SKILL(learned->id);
    fillEmptySlot(learned->id);
    UnlockMgr::Inst()->handle_MSG_SC_PLAYER_ADD_SKILL(learned->id);
    return kConsumed;
}

int SkillLayerMgr::handle_MSG_CS_PLAYER_BAETSKILL(const netMessage& message) {
    // A recog of 0 means the server accepted, with the skill in param1 and its new level in
    // param2; -2, -3 and -4 are refusals with a text of their own.
    if (message.recog() == 0) applyNewLevel(message.param1(), message.param2());
    kRefusalTexts.show(message.recog());
    return kConsumed;
}

// Level 0 stands for a skill just learned, a higher one for a raise. This decides the wording of
// the hint and whether the animation plays.
void SkillLayerMgr::applyNewLevel(int skillId, int level) {
    const auto learned = std::ranges::find(learnedSkills_, skillId, &BastSkillData::id);
    if (learned != learnedSkills_.end()) learned->level = static_cast<uint8_t>(level);
    // Comes after the new level is stored, so that the window can draw from current data.
    if (skillWindow_) skillWindow_->UpdateInger(true, skillId);

    const int job = PlayerPropertyMgr::Inst()->GetSample()->job;
    const auto* info = SkillInfoMgr::Inst()->GetSkillInfo(job, skillId);
    const std::string name = info ? info->name : "";
    showHint(level != 0 ? name + tr(kRaisedText) : tr(kLearnedText) + name);
    if (level != 0 && skillWindow_) skillWindow_->PlayLevelUpAni();
}

int SkillLayerMgr::handle_MSG_CS_PLAYER_SKILL_JIFEN(const netMessage& message) {
    // The message carries the new total, so the gain is the difference: from 120 to 150 it is 30.
    // It has to be taken before skillPoints_ is overwritten, and in 64 bits so that the
    // subtraction cannot overflow.
    const int64_t gain = int64_t{message.recog()} - skillPoints_;
    MessageMgr::Inst()->ShowPersonalMsg(GainKind::SkillPoints, static_cast<int>(gain));
    skillPoints_ = message.recog();
    return kConsumed;
}

int SkillLayerMgr::handle_MSG_SC_PLAYER_ACTIVATE_NOBLE_SKILL(const netMessage& message) {
    mainItemMgr::Inst()->ActivateNobleSkill(message.recog(), message.param1());
    return kConsumed;
}

// Reports practice, which no window shows.
int SkillLayerMgr::handle_MSG_SC_PLAYER_UP_SKILL(const netMessage&) {
    return kConsumed;
}
