/*
 * Keeps the skill levels and points of a role and reports them to its client. Points come from
 * kills, scrolls and the console. learn spends them on a skill that the player asks for, while the
 * job's starter rises without paying once enough are held. Both ways ask judge for the conditions
 * and leave the new level and its messages to advance. Entering sends the table of rules, then the
 * learned skills and the points.
 */
#include "standin/modules/combat/training_module.h"

#include "base/bytes.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/combat/skill_book.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

constexpr int kLearn = 5274;
enum MessageId {
    kSkillAdded = 210,
    kSkillList = 211,
    kNobleSkill = 952,
    kLearnResult = 3202,
    kPoints = 6103,
    kSkillTable = 6104,
};
// These values go to the client as they are, in kLearnResult.
enum LearnResult { kLearned = 0, kLevelTooLow = -2, kTooFewPoints = -3, kCannotRise = -4 };

constexpr int kSkillScroll = 361;
constexpr int kPointsPerScroll = 500;
constexpr int kPointsPerMonsterLevel = 5;
constexpr int kVeteranPoints = 6000;
constexpr int kVeteranLacksFromLevel = 36;

// Builds a record of fixed layout: id at byte 0, mana at 18, a flag at 20, cool-down at 24, five
// role levels from 28 and five prices from 40, filled up to 76 bytes. A new field has to fit into
// a gap, or what follows it shifts.
std::string rulesRecord(const SkillKind& skill) {
    constexpr size_t kManaOffset = 18, kCoolDownOffset = 24, kPointsOffset = 40, kSize = 76;
    base::ByteWriter record;
    record.u16(skill.id).padTo(kManaOffset).u16(skill.mana).u8(skill.id != kPowerStrike);
    record.padTo(kCoolDownOffset).u32(skill.coolDownMs);
    // Five steps, learning included: skill 12 asks for role levels 3, 8, 13, 18 and 23, and below
    // for 60, 120, 180, 240 and 300 points.
    for (int step = 0; step <= SkillKind::kTopLevel; ++step) record.u16(skill.roleLevelFor(step));
    record.padTo(kPointsOffset);
    for (int step = 0; step <= SkillKind::kTopLevel; ++step) record.i32(skill.pointsFor(step));
    return record.padTo(kSize).str();
}

std::string learnedRecord(int skillId, int level) {
    return base::ByteWriter().u16(skillId).u8(level).u8(0).str();
}

void sendLearned(Player& player) {
    Message list{kSkillList};
    for (const auto& [id, level] : player.state<Training>().levels)
        list.records.push_back(learnedRecord(id, level));
    // The client refuses an empty body.
    if (!list.records.empty()) player.send(list);
}

// Not to be asked about the plain attack: knows accepts it although levels has no entry, and at
// would throw. judge turns it away by its job first.
int nextStepOf(const Training& training, const SkillKind& skill) {
    return training.knows(skill.id) ? training.levels.at(skill.id) + 1 : 0;
}

// The order matters. A null skill or one of another job is refused before its fields are used
// further, the top level before a step beyond it is priced, and a role that lacks both level and
// points is told of the level.
LearnResult judge(Player& player, const SkillKind* skill) {
    const Training& training = player.state<Training>();
    if (!skill || skill->job != player.role().job) return kCannotRise;
    const int step = nextStepOf(training, *skill);
    if (step > SkillKind::kTopLevel) return kCannotRise;
    if (player.role().level < skill->roleLevelFor(step)) return kLevelTooLow;
    return training.points < skill->pointsFor(step) ? kTooFewPoints : kLearned;
}

// Neither checks nor charges, so the caller must have done both where they apply. A skill that is
// new is announced with kSkillAdded before its result.
void advance(Player& player, const SkillKind& skill) {
    Training& training = player.state<Training>();
    const int level = nextStepOf(training, skill);
    training.levels[skill.id] = level;
    if (level == 0) player.send({.id = kSkillAdded, .body = learnedRecord(skill.id, 0)});
    player.send({kLearnResult, kLearned, skill.id, level});
}

void learn(Player& player, const Request& request) {
    const SkillKind* skill = findSkill(request.recog);
    if (const LearnResult result = judge(player, skill); result != kLearned)
        return player.send({kLearnResult, result, request.recog});
    Training& training = player.state<Training>();
    // The price must be taken before advance, because afterwards nextStepOf would name the
    // following step. Raising skill 12 from level 0 to 1 costs 20 * 3 * 2 = 120.
    training.points -= skill->pointsFor(nextStepOf(training, *skill));
    player.send({kPoints, training.points});
    advance(player, *skill);
}

// The job's starter grows by itself once learned; learning it waits for the first step out of town.
void growStarter(Player& player) {
    // One call raises the starter by one level at most; further levels follow on later ticks.
    for (const SkillKind& skill : skillKinds()) {
        if (skill.isStarter() && player.state<Training>().knows(skill.id) &&
            judge(player, &skill) == kLearned)
            advance(player, skill);
    }
}

// For a starter the points are a threshold and are not spent: level 2 asks for 300, and the role
// keeps them all.
void gainPoints(Player& player, int amount) {
    player.send({kPoints, player.state<Training>().points += amount});
    for (const SkillKind& skill : skillKinds()) {
        if (skill.isStarter() && judge(player, &skill) == kLearned) advance(player, skill);
    }
}

// Learning a spell is what puts it on the skill bar, so a newcomer gets its first on leaving the town.
void teachStarter(Player& player) {
    if (Scene(player).map().code == kTown) return;
    for (const SkillKind& skill : skillKinds()) {
        // Given without asking judge, so a newcomer needs no points for it.
        if (skill.isStarter() && skill.job == player.role().job && !player.state<Training>().knows(skill.id))
            advance(player, skill);
    }
}

void awakenNobleSkill(Player& player, const base::Fields&) {
    // Relies on the noble ids following the order of the jobs: job 0 gets 101, job 2 gets 103.
    const int skillId = kFirstNobleSkill + player.role().job;
    player.state<Training>().levels[skillId] = 0;
    sendLearned(player);
    player.send({kNobleSkill, 1, skillId});
}

}  // namespace

TrainingModule::TrainingModule(Realm& realm) : Module(realm) {
    on(kLearn, learn);
    // The three modules used here must be available from the realm when this one is built.
    realm.module<WorldModule>().onArrival(teachStarter);
    realm.module<CombatModule>().onKill([](Player& player, const Actor& monster) {
        // A monster of level 12 brings 60 points.
        gainPoints(player, monster.level * kPointsPerMonsterLevel);
    });
    realm.module<ItemsModule>().onUse(kSkillScroll, [](Player& player, std::string_view) {
        gainPoints(player, kPointsPerScroll);
        return true;
    });
    command("points", "AMOUNT: gives skill points",
            [](Player& player, const base::Fields& words) { gainPoints(player, words.number(0)); });
    command("noble", "awakens the job's noble skill", awakenNobleSkill);
}

// A veteran has one skill left to learn, and is best at those that came first.
void TrainingModule::onFirstEnter(Role& role) {
    // Only the stored role is filled in here; the client hears of it from onEnter.
    Training& training = role.state<Training>();
    if (role.veteran) training.points = kVeteranPoints;
    for (const SkillKind& skill : skillKinds()) {
        if (skill.job != role.job) continue;
        if (skill.id == kPowerStrike) training.levels[skill.id] = 0;
        // Skills of role level 1 start at 4, of 14 at 4 - 1 = 3 and of 30 at 4 - 3 = 1. This also
        // replaces the 0 that the line above gave to kPowerStrike.
        if (role.veteran && skill.roleLevel < kVeteranLacksFromLevel)
            training.levels[skill.id] = SkillKind::kTopLevel - skill.roleLevel / 8;
    }
}

void TrainingModule::tick(Player& player, float) {
    growStarter(player);
}

void TrainingModule::onEnter(Player& player) {
    Message table{kSkillTable};
    for (const SkillKind& skill : skillKinds()) {
        // The noble skills belong to no single job, so they need a test of their own to get into
        // the table.
        if (skill.job == player.role().job || skill.id >= kFirstNobleSkill)
            table.records.push_back(rulesRecord(skill));
    }
    player.send(table);
    sendLearned(player);
    player.send({kPoints, player.state<Training>().points});
}

}  // namespace standin
