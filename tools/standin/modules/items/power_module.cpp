/*
 * Keeps a power grade for each player, in a Power held as that player's state. Points come from
 * tick or from the command, both through gainPoints, and advance spends them on the next grade. A
 * new grade goes into the player's Stats as a bonus, after which the record and the properties are
 * sent again.
 */
#include "standin/modules/items/power_module.h"

#include "base/bytes.h"
#include "standin/modules/world/stats.h"

namespace standin {
namespace {

// The numbers run both ways: the two requests are registered in the constructor, the others are
// sent.
enum MessageId {
    kPoints = 47,
    kRecord = 1000,
    kRecordRequest = 5169,
    kGradeResult = 5210,
    kGradeRequest = 5271
};
enum GradeResult { kRisen = 1, kTooFewPoints = -2, kNoHigherGrade = -3 };

constexpr int kLastGrade = 10;
constexpr float kSecondsPerGain = 120;
constexpr int kPointsPerGain = 25;

struct Power {
    int grade = 1;
    int points = 260;
    float waited = 0;

    int pointsNeeded() const { return 100 * grade; }
    int maxPower() const { return 50 + 50 * grade; }
    int attack() const { return 4 * (grade - 1); }
};

void sendRecord(Player& player) {
    const Power& power = player.state<Power>();
    // The record is 32 bytes long, and the padding keeps its fields at fixed offsets: points at 4,
    // points needed at 8, attack at 16.
    base::ByteWriter record;
    record.u16(power.grade).padTo(4).u32(power.points).u32(power.pointsNeeded());
    record.u16(power.grade)
        .padTo(16)
        .u16(power.attack())
        .padTo(20)
        .i32(power.maxPower())
        .i32(power.maxPower());
    record.u16(2 * power.grade).u8(power.grade == kLastGrade).padTo(32);
    player.send({.id = kRecord, .body = record.str()});
}

void gainPoints(Player& player, int amount) {
    Power& power = player.state<Power>();
    // This is sent before the sum, so the client gets the old points and the gain apart.
    player.send({.id = kPoints, .param1 = power.maxPower(), .param2 = power.points, .param3 = amount});
    power.points += amount;
}

}  // namespace

PowerModule::PowerModule(Realm& realm) : Module(realm) {
    on(kRecordRequest, [](Player& player, const Request&) { sendRecord(player); });
    on(kGradeRequest, &PowerModule::advance);
    command("power", "POINTS: adds to the points of the power grade",
            [](Player& player, const base::Fields& words) { gainPoints(player, words.number(0)); });
}

// The client asks only once in its run, and so not for a second role.
void PowerModule::onEnter(Player& player) {
    sendRecord(player);
}

void PowerModule::tick(Player& player, float seconds) {
    Power& power = player.state<Power>();
    power.waited += seconds;
    if (power.waited < kSecondsPerGain || power.grade == kLastGrade) return;
    power.waited = 0;
    gainPoints(player, kPointsPerGain);
}

void PowerModule::advance(Player& player, const Request&) {
    Power& power = player.state<Power>();
    if (power.grade == kLastGrade) return player.send({.id = kGradeResult, .recog = kNoHigherGrade});
    if (power.points < power.pointsNeeded()) return player.send({.id = kGradeResult, .recog = kTooFewPoints});

    // The price is that of the grade being left, so it is paid before the grade rises: 260 points
    // at grade 1 become 160, and grade 2 then asks for 200.
    power.points -= power.pointsNeeded();
    ++power.grade;
    // The entry under this key is replaced, so grades do not add up: grade 3 gives 8, not 4 and 8.
    // The role's job picks the attack range that gets it.
    player.state<Stats>().bonuses["power"].ranges[kAttack + player.role().job] = {power.attack(),
                                                                                  power.attack()};
    player.send({.id = kGradeResult, .recog = kRisen});
    sendRecord(player);
    sendProperties(player);
}

}  // namespace standin
