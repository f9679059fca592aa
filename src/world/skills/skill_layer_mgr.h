// The main player's skills, their cool-downs, the shortcut slots and the two skill windows.
#pragma once

#include <array>
#include <map>
#include <set>
#include <vector>

#include "common/kit/window_slot.h"
#include "world/skills/skill_ids.h"
#include "world/skills/skill_protocol.h"
#include "world/skills/xml_mgr.h"

class netMessage;
class SkillNewLayer;
class SkillNobleLayer;

class SkillLayerMgr : private XmlMgrListener {
public:
    using BastSkillInfo = skill::Rules;
    using BastSkillData = skill::Learned;

    // One page of the noble-skill window.
    struct NobleSkillRow {
        int stage = 0;
        int job = 0;
        int sex = 0;
        std::array<int, 6> itemTypes{};
    };

    static constexpr int kSlotCount = 5;
    // The large button. When it is empty it holds the plain attack; the others hold skill::kNone.
    static constexpr int kMainSlot = 4;

    // Reads the shortcuts of the character that XmlMgr has been told of.
    static SkillLayerMgr* Inst();
    SkillLayerMgr();

    // --- Shortcuts

    // skill::kNone for a slot that does not exist.
    int GetShortcut(int slot) const;
    // Moves the skill there from the slot that it was in. Refuses, with a hint, one that cannot be cast.
    void SetShortcut(int slot, int skillId, bool save);
    void CleanShortcut(int slot);
    void ClearShortcut();
    void SaveShortcut();

    // --- Skills. The plain attack is always learned, ready and affordable.

    const std::map<int, BastSkillInfo>& GetSkillInfo() const { return skillTable_; }
    const std::vector<BastSkillData>& learnedSkills() const { return learnedSkills_; }
    // -1 until the server has reported them.
    int skillPoints() const { return skillPoints_; }
    const BastSkillData* FindExpById(int skillId) const;
    bool IsSkillLearned(int skillId) const;
    // Learned, and of the kind that is cast.
    bool isActiveSkill(int skillId) const { return activeSkills_.contains(skillId); }
    bool IsEnoughMana(int skillId) const;
    bool IsAbleToLaunch(int skillId) const;
    // -1 for an unknown skill.
    int GetSkillNeedLvByID(int skillId) const;
    // Forgets what was learned, but not the table, the slots or the points.
    void ClearSkillData();

    // --- Cool-downs, in milliseconds. An unknown skill is always cooling, and has a cool-down of -1.

    bool IsSkillCD(int skillId) const;
    float GetSkillCDByID(int skillId) const;
    void SetSkillCDByID(int skillId);
    void CalcSKillCD(float dt);
    int plainAttackCooldown() const { return plainAttackCoolDown_; }
    void setPlainAttackCooldown(int milliseconds);

    // --- Windows

    SkillNewLayer* CreateSkillNewLayer();
    void CloseSkillNewLayer();
    void CreateSkillNobleLayer();
    void CloseSkillNobleLayer();
    int nobleStageCount() const;
    const NobleSkillRow* GetNobleSkillData(int stage, int job, int sex) const;

    // --- Messages, handed on by PlayerPropertyMgr

    int handle_MSG_SC_PLAYER_ADD_SKILL(const netMessage& message);
    int handle_MSG_SC_PLAYER_SKILL_DATA(const netMessage& message);
    int handle_MSG_SC_PLAYER_UP_SKILL(const netMessage& message);
    int handle_MSG_SC_PLAYER_ACTIVATE_NOBLE_SKILL(const netMessage& message);
    int handle_MSG_CS_PLAYER_BAETSKILL(const netMessage& message);
    int handle_MSG_CS_PLAYER_SKILL_JIFEN(const netMessage& message);
    int handle_MSG_SC_PLAER_ALLBEATSKILL(const netMessage& message);

private:
    void onReadXmlFinish(const std::vector<int>& values) override;
    std::vector<int> valuesToSave() const override;
    // Returns whether the table knows the skill.
    bool CreateOneInfo(const BastSkillData& learned);
    void fillEmptySlot(int skillId);
    void applyNewLevel(int skillId, int level);

    std::array<int, kSlotCount> shortcuts_{};
    std::map<int, BastSkillInfo> skillTable_;
    std::vector<BastSkillData> learnedSkills_;
    std::set<int> activeSkills_;
    std::map<int, float> coolingMs_;  // what is left, by skill
    int plainAttackCoolDown_ = 0;
    int skillPoints_ = -1;
    std::vector<NobleSkillRow> nobleRows_;
    WindowSlot<SkillNewLayer> skillWindow_;
    WindowSlot<SkillNobleLayer> nobleWindow_;
};
