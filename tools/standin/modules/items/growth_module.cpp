/*
 * Grows two things by the same pattern: a feed takes its material through Inventory, changes the
 * Mount or Artifact state of the player and then sends that state anew. Each report carries the
 * present stage together with the one that follows, so a change to the growth rules must also
 * reach the code that builds these previews. Goals and statistics are computed from grade and
 * level on demand, and only grade, stars or level, and experience are stored.
 */
#include "standin/modules/items/growth_module.h"

#include <array>

#include "base/bytes.h"
#include "standin/modules/items/inventory.h"

namespace standin {
namespace {

enum RequestId { kMountData = 5131, kFeedMount = 5132, kArtifact = 5180 };
enum MessageId { kMountReply = 879 };
// Recog of the artifact's requests, and of its replies.
enum ArtifactRequest { kQueryState = 1, kUpgrade = 2, kAdvance = 3 };
enum ArtifactReply { kState = 1, kUpgraded = 3, kAdvanced = 4 };

constexpr int kMountFodder = 43;
constexpr int kEvolutionStone = 40;
constexpr int kFodderExperience = 25;
constexpr int kTopGrade = 10;

constexpr const char* kIdols[] = {"Idol of the Bear", "Idol of the Owl", "Idol of the Lynx",
                                  "Idol of the Tortoise"};
constexpr int kTopLevel = 5;
constexpr int kStonesAFeed = 2;
constexpr int kStoneExperience = 100;

struct Mount {
    int grade = 1;
    int stars = 0;
    int experience = 0;
};

struct Artifact {
    int grade = 0;
    int level = 1;
    int experience = 0;
};

// From 3 at grade 1 to 12 at grade 10.
int starSlots(int grade) {
    return 2 + grade;
}

int mountGoal(int grade) {
    return 100 * grade;
}

// 28 words: the grade, its star slots, the goals of words 2 to 11 (grade g reads word g + 1), the fodder's id
// plus 1, the fodder a feed takes, five statistics and four percentages.
std::string mountRecord(int grade) {
    std::array<int, 28> words{};
    words[0] = grade;
    words[1] = starSlots(grade);
    for (int g = 1; g <= kTopGrade; ++g) words[g + 1] = mountGoal(g);
    words[12] = kMountFodder + 1;
    words[13] = 1;
    // Pairs fill words 14 to 23: at grade 2, stat 1 puts 24 into word 16 and 46 into word 17.
    for (int stat = 0; stat < 5; ++stat) {
        words[14 + 2 * stat] = 10 * grade + 4 * stat;
        words[15 + 2 * stat] = 20 * grade + 6 * stat;
    }
    for (int percent = 0; percent < 4; ++percent) words[24 + percent] = grade + 2 * percent;
    base::ByteWriter record;
    for (const int word : words) record.i32(word);
    return record.str();
}

void sendMount(Player& player) {
    const Mount& mount = player.state<Mount>();
    Message reply{.id = kMountReply, .recog = mount.grade, .param1 = mount.stars, .param2 = mount.experience};
    reply.records = {mountRecord(mount.grade)};
    // A second record previews the next grade; at the top grade the reply has just one.
    if (mount.grade < kTopGrade) reply.records.push_back(mountRecord(mount.grade + 1));
    player.send(reply);
}

void feedMount(Player& player) {
    Mount& mount = player.state<Mount>();
    // Without fodder the unchanged state is still sent, so the request gets an answer.
    if (!Inventory(player).take(kMountFodder)) return sendMount(player);
    mount.experience += kFodderExperience;
    if (mount.experience >= mountGoal(mount.grade)) {
        // Nothing is lost by the reset: goals are multiples of 100 and a feed brings 25, so the
        // experience meets the goal exactly.
        mount.experience = 0;
        // The new star counts before the comparison. At grade 1 a star takes 4 feeds, and the
        // third star, after 12 feeds, raises the grade at once.
        if (++mount.stars >= starSlots(mount.grade) && mount.grade < kTopGrade) {
            ++mount.grade;
            mount.stars = 0;
        }
    }
    sendMount(player);
}

int artifactGoal(int grade) {
    return 300 * (grade + 1);
}

// The 116 bytes of a state: its level at 1, its grade at 2, five statistics from 12 on, its name at 60.
std::string artifactState(int grade, int level) {
    base::ByteWriter state;
    // The grade is counted from 0 here but travels counted from 1.
    state.u8(0).u8(level).u8(grade + 1).padTo(12);
    for (int stat = 0; stat < 5; ++stat) {
        // Grade 1, level 2, stat 1 gives 40 + 16 + 3 = 59, paired with 59 + 10 + 5 = 74.
        const int base = 40 * grade + 8 * level + 3 * stat;
        state.u16(base).u16(base + 10 + grade * 5);
    }
    state.padTo(60).text(kIdols[std::min<size_t>(grade, std::size(kIdols) - 1)], 56);
    return state.str();
}

// Sends two messages told apart by param1: 1 for the present state with the experience in param2,
// 2 for the following state with the goal in param2.
void sendArtifact(Player& player) {
    const Artifact& artifact = player.state<Artifact>();
    const bool top = artifact.level == kTopLevel;
    // After the top level comes level 1 of the next grade. The last idol has no successor, so its
    // grade stays and the name lookup keeps within the list.
    const int nextGrade = top ? std::min<int>(artifact.grade + 1, std::size(kIdols) - 1) : artifact.grade;
    player.send({.id = kArtifact,
                 .recog = kState,
                 .param1 = 1,
                 .param2 = artifact.experience,
                 .param3 = kStonesAFeed,
                 .param4 = kEvolutionStone,
                 .body = artifactState(artifact.grade, artifact.level)});
    player.send({.id = kArtifact,
                 .recog = kState,
                 .param1 = 2,
                 .param2 = artifactGoal(artifact.grade),
                 .param3 = kStonesAFeed,
                 .param4 = kEvolutionStone,
                 .body = artifactState(nextGrade, top ? 1 : artifact.level + 1)});
}

void growArtifact(Player& player, const Request& request) {
    Artifact& artifact = player.state<Artifact>();
    // Read before either branch changes the grade, so both compare with the goal of the grade the
    // request found.
    const int goal = artifactGoal(artifact.grade);
    if (request.recog == kUpgrade) {
        const bool fed = Inventory(player).take(kEvolutionStone, kStonesAFeed);
        if (fed) {
            // At grade 0 three feeds reach the goal of 300. Below level 5 that raises the level
            // and clears the experience; at level 5 it stays full, which is what kAdvance asks
            // for.
            artifact.experience = std::min(artifact.experience + kStoneExperience, goal);
            if (artifact.experience >= goal && artifact.level < kTopLevel) {
                ++artifact.level;
                artifact.experience = 0;
            }
        }
        player.send({kArtifact, kUpgraded, fed ? 1 : 0});
    } else if (request.recog == kAdvance) {
        const bool ready = artifact.level == kTopLevel && artifact.experience >= goal &&
                           artifact.grade + 1 < int(std::size(kIdols));
        // The members not named fall back to their defaults, level 1 and experience 0.
        if (ready) artifact = {.grade = artifact.grade + 1};
        player.send({kArtifact, kAdvanced, ready ? 1 : 0});
    } else if (request.recog != kQueryState) {
        // Only an unknown recog goes unanswered; a query changes nothing and falls through to the
        // state below.
        return;
    }
    sendArtifact(player);
}

}  // namespace

GrowthModule::GrowthModule(Realm& realm) : Module(realm) {
    on(kMountData, [](Player& player, const Request&) { sendMount(player); });
    on(kFeedMount, [](Player& player, const Request&) { feedMount(player); });
    on(kArtifact, growArtifact);
}

}  // namespace standin
