/*
 * Knows, for each kind of figure, which files to fetch and how a configuration element becomes
 * animations. SheetFormat::of picks a row from one static table, and the path methods share the
 * helper that names the frames, so files and frames agree. read hands an element to readNpc or
 * readAction, which cut runs out of the registered sheets with FrameRun and write them to the
 * record. In readAction the number of an action is also the number of its sheet.
 */
#include "world/animation/sheet_format.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/io/xml.h"
#include "engine/render/sprite_frame.h"
#include "world/animation/frame_run.h"

namespace {

using engine::Vec2;
using engine::XmlElement;

// Split like any other player id: look 9999, variant 9.
constexpr int kPlayerPlaceholder = 99999;
constexpr int kCreaturePlaceholder = 9999;
constexpr int kVariantsPerLook = 10;
constexpr float kPlayerSpeed = 1.5f;
constexpr size_t kSoundCodeLength = 4;

// Indexed by ActorAction, so the order has to follow its values.
constexpr std::array<std::string_view, kActionCount> kActionNames{"idle",  "walk", "run",  "attack",
                                                                  "magic", "dead", "stuck"};

// Attributes count by position, whatever their names.
constexpr size_t kNameAt = 0;
constexpr size_t kCountAt = 1;
constexpr size_t kRateAt = 2;
constexpr size_t kOffsetsAt = 4;
constexpr size_t kSoundAt = 5;
constexpr size_t kNpcOffsetsAt = 3;
constexpr size_t kNpcHeightAt = 4;

// Player id 123 is look 12, variant 3; monsters and npcs use the id as it is.
int lookOf(const SheetFormat& format, int id) {
    return format.family == SheetFormat::kPlayerPart ? id / kVariantsPerLook : id;
}

std::string folderOf(const SheetFormat& format, int id) {
    const auto kindFolder = "android/zhcn/role/" + format.folder + "/";
    if (format.family == SheetFormat::kNpc) return kindFolder;
    return base::format("%s%04d/", kindFolder, lookOf(format, id));
}

// The start of a sheet's file names and of its frames' names.
std::string sheetName(const SheetFormat& format, int id, int sheet) {
    // Weapon 123 on sheet 2 gives weapon00123_2, monster 57 on sheet 3 gives 0057_3, and npc 12
    // gives npc0012.
    auto name = base::format("%s%04d", format.prefix, lookOf(format, id));
    if (format.family == SheetFormat::kPlayerPart) name += std::to_string(id % kVariantsPerLook);
    if (format.family != SheetFormat::kNpc) name += base::format("_%d", sheet);
    return name;
}

// The returned function owns the sheet name, so it can outlive this call. A missing frame is
// reported and left out, and the rest of the run still plays.
FrameRun::PictureOf framesOf(std::string sheet) {
    return [sheet = std::move(sheet)](int number) {
        const auto name = base::format("%s_%02d.png", sheet, number);
        auto frame = engine::frames::find(name);
        if (!frame) base::reportProblem(base::Problem::BadFile, "no sprite frame " + name);
        return frame;
    };
}

// An element without a usable run changes nothing. Otherwise the offset moves the picture only
// sideways, with its bottom edge at 0.
void readNpc(const SheetFormat& format, const XmlElement& element, int id, AnimData& data) {
    const FrameRun run(element.attributeAt(kCountAt), element.attributeAt(kRateAt),
                       element.attributeAt(kNpcOffsetsAt));
    const auto animation =
        run.build(0, framesOf(sheetName(format, id, 0)), [](Vec2 entry, float) { return Vec2(entry.x, 0); });
    if (!animation) return;
    data.anims[kActionIdle][0] = animation;
    // Without the fifth attribute, the height of the last frame's picture stands in, cut to a
    // whole number.
    data.height = element.attributes.size() > kNpcHeightAt
                      ? base::toInt(element.attributeAt(kNpcHeightAt))
                      : static_cast<int>(animation->frames.back()->rect.size.height);
}

void readAction(const SheetFormat& format, const XmlElement& element, int id, AnimData& data) {
    const auto name = element.attributeAt(kNameAt);
    // Searched among this kind's own actions, so "run" is skipped for a monster, and without a log
    // line, as its row has none.
    const auto action =
        std::ranges::find(format.actions, name, [](ActorAction each) { return kActionNames[each]; });
    if (action == format.actions.end()) {
        if (format.ignoredActionLine) {
            base::logInfo(base::format(format.ignoredActionLine, lookOf(format, id), name));
        }
        return;
    }
    data.mirror = format.family == SheetFormat::kMonster;
    // The sound code is read from the death action alone, and a code that is not four characters
    // long is dropped.
    if (format.family == SheetFormat::kMonster && *action == kActionDie) {
        const auto code = element.attributeAt(kSoundAt);
        data.soundCode = code.size() == kSoundCodeLength ? code : "";
    }

    const FrameRun run(element.attributeAt(kCountAt), element.attributeAt(kRateAt),
                       element.attributeAt(kOffsetsAt), format.speed);
    const auto pictures = framesOf(sheetName(format, id, *action));
    // An entry is the place of the feet, from the picture's top-left corner.
    const auto place = [](Vec2 feet, float height) { return Vec2(-feet.x, feet.y - height); };
    // Direction 2 with a count of 6 takes frames 12 to 17. A mirrored monster direction builds the
    // frames of its source again, which gives it an animation object of its own.
    for (int direction = 0; direction < kDirectionCount; ++direction) {
        if (auto animation =
                run.build(data.mirror ? unmirroredDirection(direction) : direction, pictures, place)) {
            data.anims[*action][direction] = std::move(animation);
        }
    }
}

}  // namespace

// The table is built on the first call and stays, so a loader may keep the reference. A kind after
// Npc has no row, and at() throws for it.
const SheetFormat& SheetFormat::of(AnimKind kind) {
    static const std::vector kSevenSheets{0, 1, 2, 3, 4, 5, 6};
    static const std::vector kEveryAction{kActionIdle,  kActionWalk, kActionRun,  kActionAttack,
                                          kActionSkill, kActionDie,  kActionStuck};
    // Drops the last entry, so kActionStuck has to stay at the end of kEveryAction.
    static const std::vector kMountActions(kEveryAction.begin(), kEveryAction.end() - 1);
    static const std::vector kMonsterActions{kActionIdle, kActionWalk, kActionAttack, kActionSkill,
                                             kActionDie};
    // In the order of AnimKind.
    static const std::vector<SheetFormat> kFormats{
        {kPlayerPart, "player", "", kSevenSheets, kEveryAction, kPlayerSpeed, true,
         "Ignore PLAYER animation, clothid:%d, action:%s"},
        {kPlayerPart, "weapon", "weapon", kSevenSheets, kEveryAction, kPlayerSpeed, false,
         "Ignore WEAPON animation, weaponID:%d, action:%s"},
        {kPlayerPart, "wings", "wings", kSevenSheets, kEveryAction, kPlayerSpeed, false,
         "Ignore WINGS animation, wingsID:%d, action:%s"},
        {kPlayerPart,
         "mount",
         "mount",
         {0, 1, 2},
         kMountActions,
         1,
         false,
         "Ignore MOUNT animation, mountID:%d, action:%s"},
        {kMonster, "monster", "", {0, 1, 3, 4, 5}, kMonsterActions, 1, true},
        {kNpc, "npc", "npc", {0}},
    };
    return kFormats.at(static_cast<size_t>(kind));
}

int SheetFormat::placeholderId() const {
    return family == kPlayerPart ? kPlayerPlaceholder : kCreaturePlaceholder;
}

std::string SheetFormat::configPath(int id) const {
    if (family == kNpc) return folderOf(*this, id) + sheetName(*this, id, 0) + ".xml";
    if (family == kMonster) return folderOf(*this, id) + "config.xml";
    // Variant 0 has a configuration to itself; variants 1 to 9 share the other.
    return folderOf(*this, id) + (id % kVariantsPerLook == 0 ? "config_0.xml" : "config_1.xml");
}

std::string SheetFormat::listPath(int id, int sheet) const {
    return folderOf(*this, id) + sheetName(*this, id, sheet) + ".plist";
}

std::string SheetFormat::texturePath(int id, int sheet) const {
    return folderOf(*this, id) + sheetName(*this, id, sheet) + ".pvr.ccz";
}

void SheetFormat::read(const XmlElement& element, int id, AnimData& data) const {
    if (family == kNpc) {
        readNpc(*this, element, id, data);
    } else if (element.name == "a") {
        readAction(*this, element, id, data);
    } else if (element.name == "config" && hasHeight) {
        // Only the rows for players and monsters set hasHeight, so weapons, wings and mounts leave
        // the height alone.
        data.height = base::toInt(element.attributeAt(0));
    }
}
