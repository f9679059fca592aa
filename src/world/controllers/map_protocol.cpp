/*
 * Turns the bodies of map and in-view messages into plain structures, without touching the world.
 * A body that breaks a size limit or lacks a needed part gives nothing, so callers must test the
 * result. parseActorInView joins two sources: parseNamePlate reads the text, and readKind with the
 * reads after it takes the numbers from the binary record.
 */
#include "world/controllers/map_protocol.h"

#include "base/bytes.h"
#include "base/text.h"

namespace map_protocol {
namespace {

constexpr size_t kMaxMapChangeBody = 62;
constexpr size_t kMaxInViewBody = 4095;
constexpr size_t kMaxInViewRecord = 511;

enum PlatePart { kNamePart, kGuildPart, kChosenMarkPart, kMarkZeroPart, kFirstNumberedMarkPart };

// The low byte selects the kind. 0x05000764 ends in 0x64, which is 100: a player of variant 1,
// with weapon 7 and cloth 5. The high word for look overlaps the byte for cloth.
void readKind(uint32_t word, ActorInView& actor) {
    switch (word & 0xFF) {
        case 100:
        case 101:
        case 250:
            actor.variant = 1;
            [[fallthrough]];
        case 0:
        case 1:
        case 150:
            actor.kind = ActorInView::kPlayer;
            break;
        case 50:
            actor.kind = ActorInView::kNpc;
            break;
        default:
            actor.kind = ActorInView::kMonster;
    }
    actor.cloth = static_cast<int>(word >> 24);
    actor.weapon = static_cast<uint8_t>(word >> 8);
    actor.look = base::highWord(word);
}

}  // namespace

std::optional<MapChange> parseMapChange(std::string_view body) {
    const auto text =
        base::boundedText(body, kMaxMapChangeBody, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return std::nullopt;
    const auto fields = base::split(*text, '/');
    // As a folder name, a dot would mean the folder itself and two dots its parent.
    if (fields[0].empty() || fields[0] == "." || fields[0] == "..") return std::nullopt;
    return MapChange{fields.text(0), fields.text(1)};
}

// "Bob\1,Wolves\1,3\0,\1,|x/200" gives the name Bob, colour 200, guild Wolves and the marks 3 and
// 4: the chosen mark by its value, mark 0 switched off, and part 4 by its position.
NamePlate parseNamePlate(std::string_view text) {
    const auto sections = base::split(base::untilZero(text), '/');
    const auto parts = base::split(base::split(sections[0], '|')[0], '\\');
    const auto isOn = [&](size_t part) {
        return !parts[part].empty() && base::split(parts[part], ',')[0] != "0";
    };
    const auto valueOf = [&](size_t part) { return base::split(parts[part], ',', 2).text(1); };

    NamePlate plate{.name = parts.text(kNamePart)};
    if (sections.size() > 1) plate.color = sections.number(1);
    // A part that is switched off gives an empty guild, which differs from no guild value at all,
    // left when the text ends earlier.
    if (parts.size() > kGuildPart) plate.guild = isOn(kGuildPart) ? valueOf(kGuildPart) : "";
    // A text that stops at the chosen mark gets no marks, not even that one.
    if (parts.size() <= kMarkZeroPart) return plate;

    if (isOn(kChosenMarkPart)) plate.titleMarks.push_back(base::toInt(valueOf(kChosenMarkPart)));
    if (isOn(kMarkZeroPart)) plate.titleMarks.push_back(0);
    for (size_t part = kFirstNumberedMarkPart; part < parts.size(); ++part) {
        if (isOn(part)) plate.titleMarks.push_back(static_cast<int>(part));
    }
    return plate;
}

std::optional<ActorInView> parseActorInView(std::string_view body) {
    if (!base::boundedText(body, kMaxInViewBody, base::TextEnd::BodyEnd, base::EmptyBody::Allowed))
        return std::nullopt;
    base::ByteReader list(body);
    const int count = list.u16();
    const auto text = list.bytes(list.u32());
    const auto record = list.bytes(list.u32());
    // Two records are needed; a count above 2 passes and the rest goes unread.
    if (!list.ok() || count < 2 || text.size() > kMaxInViewRecord || record.size() > kMaxInViewRecord) {
        return std::nullopt;
    }

    // Fields beyond the end of a short record read as 0.
    base::ByteReader head(record);
    ActorInView actor{.plate = parseNamePlate(text)};
    readKind(head.u32(), actor);
    actor.buffBits = head.u32();
    // Sent one higher than its value, so 0, which a short record also yields, becomes -1.
    actor.footRing = static_cast<int>(head.u32() - 1);
    head.skip(16);
    actor.hp = head.i32();
    actor.maxHp = head.i32();
    actor.power = head.i32();
    actor.maxPower = head.i32();
    actor.stepTimeMs = head.i32();
    actor.secondMovementValue = head.i32();
    return actor;
}

}  // namespace map_protocol
