// The messages about the map and what is in view, and the parsing of their bodies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace map_protocol {

enum MessageId {
    kInView = 10,
    kOutOfView = 30,
    kDeath = 34,
    kMapInfo = 51,
    kMapDescription = 54,
    kItemDropped = 610,
    kItemRemoved = 611,
    kActorCleanup = 633,
    kMapChange = 634,
    kNameColor = 656,
    kEffectAdded = 804,
    kEffectRemoved = 805,
    kPickRefused = 871,
    kSafeArea = 6096,

    kPickItem = 1001,
    kAskLevel = 1080,
    kAskTaskMark = 3198,
};

// The Recog of kPickRefused.
enum PickRefusal { kBagFull = -4, kLastPickRefusal = -2 };
constexpr bool isPickRefusal(int recog) {
    return recog >= kBagFull && recog <= kLastPickRefusal;
}

struct MapChange {
    std::string code;
    std::string title;
};

// Nothing for an overlong body, or a code that cannot be the name of a folder.
std::optional<MapChange> parseMapChange(std::string_view body);

struct NamePlate {
    static constexpr int kDefaultColor = 255;

    std::string name;
    int color = kDefaultColor;
    std::optional<std::string> guild;  // nothing when the text has no such part
    std::vector<int> titleMarks;
};

// "name\flag,guild\flag,mark\flag,\flag,\flag,|unused/colour/...": a part counts unless its flag is "0".
NamePlate parseNamePlate(std::string_view text);

struct ActorInView {
    enum Kind { kPlayer, kNpc, kMonster };

    Kind kind = kMonster;
    int variant = 0;  // a player's sex
    int cloth = 0;
    int weapon = 0;
    int look = 0;  // of a monster or an NPC
    uint32_t buffBits = 0;
    int footRing = -1;
    int hp = 0;
    int maxHp = 0;
    int power = 0;
    int maxPower = 0;
    int stepTimeMs = 0;
    int secondMovementValue = 0;
    NamePlate plate;
};

// A record list of the name plate's text and the head record.
std::optional<ActorInView> parseActorInView(std::string_view body);

}  // namespace map_protocol
