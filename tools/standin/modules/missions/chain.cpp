/*
 * Builds the table of missions in three tracks and hands it out as one static array. The order
 * inside a track is the order of play: the mission module keeps a position per track, starts at 0
 * and adds 1 at a hand-in, so a mission put in the middle shifts the later ones for a role already
 * past that point. The table holds no progress of any role. Its NPCs and prey are looked up in
 * npcs() and herds() when a goal is worked out, so each must be listed there.
 */
#include "standin/modules/missions/chain.h"

namespace standin {
namespace {

// Each mission's giver is the receiver of the one before, so a role that hands one in is already
// beside the NPC with the next offer: the captain takes the report of 1001 and offers 1002. The
// levels rise from 2 to 28, because experienceFor fills whatever is missing up to the mission's
// level; a role at level 4 that hands in 1003 gets enough to reach 6. A mission added in between
// has to keep both runs unbroken.
std::vector<Mission> story() {
    // Fields left out take their defaults. Without prey and kills, a mission such as 1001 has a
    // kill count of 0, so it is ready for its receiver as soon as it is accepted; without gear, as
    // in 1012, only the listed items are given. The initialisers must follow the order in which
    // Mission declares its fields, as C++ demands. The prey is compared with the monster's name
    // letter for letter.
    return {
        {.id = 1001,
         .title = "A New Arrival",
         .giver = kElder,
         .receiver = kCaptain,
         .offer = "Welcome to Hearthmere, traveller. You come at a hard time: the fields are overrun and our "
                  "guard is thin. Report to Captain Brandt at the east road.",
         .thanks = "Rowan sent you? Good. Take this, and try not to get it chewed.",
         .level = 2,
         .rewards = {{kGoldCoins, 200}, {kHealingPotion, 10}},
         .gear = {{Piece::Helmet, 0}}},
        {.id = 1002,
         .title = "Goblin Trouble",
         .giver = kCaptain,
         .receiver = kWoodcutter,
         .prey = "Goblin",
         .kills = 5,
         .offer = "Goblins are raiding the meadow beyond the east gate. Drive off five of them, then look "
                  "in on Finn, our woodcutter.",
         .thanks = "I saw that from the woodpile! They will think twice before they steal my axes again.",
         .level = 4,
         .rewards = {{kGoldCoins, 400}, {kManaPotion, 10}},
         .gear = {{Piece::Shoes, 0}}},
        {.id = 1003,
         .title = "Under the Sand",
         .giver = kWoodcutter,
         .receiver = kWoodcutter,
         .prey = "Antlion Hatchling",
         .kills = 8,
         .offer = "Something has driven the antlions up from the deep, and their young have dug in across my "
                  "cart track. Would you clear it?",
         .thanks = "That is a weight off my mind. But what could frighten an antlion?",
         .level = 6,
         .rewards = {{kGoldCoins, 600}, {kSwiftFeather, 3}},
         .gear = {{Piece::Belt, 0}}},
        {.id = 1004,
         .title = "Word to the Elder",
         .giver = kWoodcutter,
         .receiver = kElder,
         .offer = "Rowan must hear of this. If your legs are tired, tap the wing while you walk: a Swift "
                  "Feather takes you there at once.",
         .thanks = "From the deep, you say? Then Emberdeep is stirring again, as it did in my youth.",
         .level = 8,
         .rewards = {{kGoldCoins, 800}, {kWhetstone, 5}},
         .gear = {{Piece::Necklace, 0}}},
        {.id = 1005,
         .title = "The Wayfinder",
         .giver = kElder,
         .receiver = kTeleporter,
         .offer = "Lyra feels every tremor along the old ways. Ask her what she has noticed.",
         .thanks = "The ways have been restless for a month. Come to me whenever you need to travel, and "
                   "take a better weapon.",
         .level = 10,
         .rewards = {{kSwiftFeather, 3}, {kTownScroll, 2}},
         .gear = {{Piece::Weapon, 1}}},
        {.id = 1006,
         .title = "Restless Graves",
         .giver = kTeleporter,
         .receiver = kWoodcutter,
         .prey = "Zombie",
         .kills = 8,
         .offer = "The tremors have woken the dead in the old graves north of the meadow. Lay them to rest, "
                  "and tell Finn that the wood is safe.",
         .thanks = "So that was the moaning! And I blamed the wind.",
         .level = 12,
         .rewards = {{kGoldCoins, 1500}, {kHealingPotion, 20}},
         .gear = {{Piece::Cloth, 1}}},
        {.id = 1007,
         .title = "They Are Back",
         .giver = kWoodcutter,
         .receiver = kCaptain,
         .prey = "Goblin",
         .kills = 12,
         .offer =
             "The goblins are back, and this time they march in step. Break them up and warn the captain.",
         .thanks = "Goblins in step? Someone is giving them orders.",
         .level = 14,
         .rewards = {{kGoldCoins, 2000}, {kWhetstone, 10}},
         .gear = {{Piece::Helmet, 1}}},
        {.id = 1008,
         .title = "The Ruined Tower",
         .giver = kCaptain,
         .receiver = kWoodcutter,
         .prey = "Skeleton",
         .kills = 8,
         .offer = "Skeletons hold the ruined tower, and with it the only road to the cave. Open that road. "
                  "Finn knows the way from there.",
         .thanks = "The road is open? Then you will want to meet a friend of mine.",
         .level = 17,
         .rewards = {{kGreatHealingPotion, 10}, {kSwiftFeather, 2}},
         .gear = {{Piece::Ring, 1}}},
        {.id = 1009,
         .title = "The Prospector",
         .giver = kWoodcutter,
         .receiver = kProspector,
         .offer = "Snik digs just inside Emberdeep Cave. He is a goblin, but an honest one, and he hears "
                  "everything.",
         .thanks = "Finn's friend is Snik's friend. You want to know who shouts at goblins? Snik knows.",
         .level = 19,
         .rewards = {{kGoldCoins, 3000}, {kSwiftFeather, 2}},
         .gear = {{Piece::Armring, 1}}},
        {.id = 1010,
         .title = "What Snik Heard",
         .giver = kProspector,
         .receiver = kElder,
         .offer = "Big chief ran from the beast below. Now he wants your town to live in. Run and tell your "
                  "elder!",
         .thanks = "Then we strike first. You have done well to bring this so quickly.",
         .level = 22,
         .rewards = {{kGreatHealingPotion, 10}, {kGreatManaPotion, 10}},
         .gear = {{Piece::Weapon, 2}}},
        {.id = 1011,
         .title = "The Goblin Chief",
         .giver = kElder,
         .receiver = kCaptain,
         .prey = "Goblin Chief",
         .kills = 1,
         .offer = "Their chief has his camp in the hollow at the far south-east of the fields. Without him "
                  "the horde will scatter. Take potions.",
         .thanks = "The scouts say they are running still. I could not have done it better myself.",
         .level = 25,
         .rewards = {{kGoldCoins, 8000}, {kEvolutionStone, 3}},
         .gear = {{Piece::Cloth, 2}}},
        {.id = 1012,
         .title = "A Hero's Welcome",
         .giver = kCaptain,
         .receiver = kElder,
         .offer = "The whole town is waiting in the square. Go on, you have earned it.",
         .thanks =
             "Hearthmere is in your debt. The beast below Emberdeep can wait until you have grown stronger.",
         .level = 28,
         .rewards = {{kHerosGift, 1}, {kIngots, 100}, {kSwiftFeather, 5}}},
    };
}

// Opens at level 28, the level that the story's last mission lifts a role to, so it follows on
// without a gap. Handing in its one mission moves the position to 1, which equals the size of the
// list, and from then on the track has no open task.
std::vector<Mission> errands() {
    return {
        {.id = 2001,
         .title = "A Frozen Seam",
         .giver = kProspector,
         .receiver = kProspector,
         .prey = "Frost Ant",
         .kills = 3,
         .offer = "Snik's best seam is full of cold ants. You squash, Snik digs, we share.",
         .thanks = "Half for you. The small half.",
         .level = 30,
         .rewards = {{kCrystal, 50}, {kRefiningEmber, 5}}},
    };
}

// A hand-in sets the position on this track back to 0, so the same mission is offered again
// without end. Level 0 leaves no levels to fill, so the experience falls to the least share, a
// tenth of what the role's current level takes, and the bounty keeps its worth as the role grows.
std::vector<Mission> bounties() {
    return {
        {.id = 3001,
         .title = "Fire Ants",
         .giver = kProspector,
         .receiver = kProspector,
         .prey = "Fire Ant",
         .kills = 5,
         .offer = "Hot ants always come back. Snik pays for every five.",
         .thanks = "Five fewer! Come again.",
         .level = 0,
         .rewards = {{kGoldCoins, 5000}, {kSwiftFeather, 1}}},
    };
}

}  // namespace

// The mission module uses a Track's address as the key of a role's progress and to know which
// track is followed, so each call has to show the same objects. The story's place at the front
// matters too: front() is what the mission command, a veteran's start and the prompt after the
// last kill refer to.
std::span<const Track> tracks() {
    // Static, so that the array is built once, on the first call, and outlives the span; a plain
    // local would leave the span dangling on return. The types must differ, as the quick-mission
    // command takes the first open track whose type matches. A quickId may repeat, as in the first
    // two rows, since the module does not choose by it.
    static const Track all[] = {
        {.type = 1, .quickId = 1, .fromLevel = 1, .repeats = false, .missions = story()},
        {.type = 2, .quickId = 1, .fromLevel = 28, .repeats = false, .missions = errands()},
        {.type = 3, .quickId = 3, .fromLevel = 28, .repeats = true, .missions = bounties()},
    };
    return all;
}

}  // namespace standin
