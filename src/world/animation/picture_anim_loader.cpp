/*
 * Builds skill, effect and window animations whose frames are single picture files. A constant
 * PictureFormat for each kind holds the folder, the file names and the attribute positions, so one
 * loading routine serves all three. loadSequAnim reads config.xml, fills the idle action direction
 * by direction through FrameRun, and adds the mirrored directions last. unloadSequAnim drops the
 * animations and, for windows, the cached textures as well.
 */
#include "world/animation/picture_anim_loader.h"

#include <optional>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/io/xml.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "world/animation/frame_run.h"

// The instances are namespace-scope constants, which lets a loader hold a plain reference to one.
struct PictureFormat {
    // Empty for an id that cannot exist.
    std::string (*folder)(int id);
    // loadSequAnim stops on an empty folder before any name is built, so an effect's id is within
    // kEffectNames by then.
    std::string (*pictureName)(int id, int direction, int frame);
    std::string_view element;
    // The first attribute is the direction, below this count; 0 where it is something else.
    int directions;
    // May stay null where `directions` is 0, since the direction is then fixed at 0 and cannot be
    // rejected.
    const char* badDirectionLine;
    // Attributes count by position, whatever their names.
    size_t rateAt;
    size_t countAt;
    std::optional<size_t> offsetsAt;
    float speed = 1;
    // Combat effects come back again and again, so their pictures stay in the texture cache.
    bool keepsTextures = true;
};

namespace {

using engine::Vec2;

// In the order of SfxId.
constexpr std::array kEffectNames{"fencefire",   "levelup", "firewall",    "portal",
                                  "magicshield", "target",  "destination", "fightershield"};

// The configured rate is raised by half: 10 frames a second become 15. Frame 5 of skill 12 in
// direction 3 is named s0012_305.
constexpr PictureFormat kSkillFormat{
    .folder = [](int id) { return base::format("android/zhcn/skill/%04d/", id); },
    .pictureName = [](int id, int direction,
                      int frame) { return base::format("s%04d_%d%02d", id, direction, frame); },
    .element = "f",
    .directions = kDirectionCount,
    .badDirectionLine = "load skill animation failed! error skill id!",
    .rateAt = 1,
    .countAt = 4,
    .offsetsAt = 5,
    .speed = 1.5f,
};

std::string effectFolder(int id) {
    if (id < 0 || id >= std::ssize(kEffectNames)) return {};
    return base::format("android/zhcn/effect/%s/", kEffectNames[id]);
}

constexpr PictureFormat kEffectFormat{
    .folder = effectFolder,
    .pictureName = [](int id, int, int frame) { return base::format("%s%02d", kEffectNames[id], frame); },
    .element = "effect",
    .directions = 1,
    .badDirectionLine = "load skill animation type 0 failed! out of bound! ",
    .rateAt = 1,
    .countAt = 2,
    .offsetsAt = 4,
};

constexpr PictureFormat kWindowFormat{
    .folder = [](int id) { return base::format("android/zhcn/ui/ui/anim_ui/%04d/", id); },
    .pictureName = [](int, int, int frame) { return base::format("%02d", frame); },
    .element = "ui_anim",
    .rateAt = 0,
    .countAt = 1,
    .keepsTextures = false,
};

const PictureFormat& formatOf(AnimKind kind) {
    if (kind == AnimKind::Skill) return kSkillFormat;
    return kind == AnimKind::Effect ? kEffectFormat : kWindowFormat;
}

std::string picturePath(const PictureFormat& format, int id, int direction, int frame) {
    return format.folder(id) + format.pictureName(id, direction, frame) + ".pvr.ccz";
}

// An entry is the place of the picture's top-left corner, with y pointing down.
Vec2 byTopLeft(Vec2 entry, float height) {
    // FrameRun wants the bottom-left corner with y pointing up: entry (10, 20) and a height of 50
    // give (10, -70).
    return {entry.x, -entry.y - height};
}

Vec2 atOrigin(Vec2 /*entry*/, float /*height*/) {
    return {};
}

engine::Ref<const FrameAnimation> readRun(const PictureFormat& format, const engine::XmlElement& element,
                                          int id, int direction) {
    const FrameRun run(element.attributeAt(format.countAt), element.attributeAt(format.rateAt),
                       format.offsetsAt ? element.attributeAt(*format.offsetsAt) : "", format.speed);
    const auto pictures = [&](int frame) {
        return engine::SpriteFrame::of(engine::textures::load(picturePath(format, id, direction, frame)));
    };
    // Index 0, because a direction is part of the file name and does not shift the frame numbers,
    // as it does on a sprite sheet.
    return run.build(0, pictures, format.offsetsAt ? byTopLeft : atOrigin);
}

}  // namespace

PictureAnimLoader::PictureAnimLoader(AnimKind kind) : format_(formatOf(kind)) {}

void PictureAnimLoader::loadSequAnim(int id, AnimData& data, std::function<void()> /*done*/) {
    const auto folder = format_.folder(id);
    const auto config = folder.empty() ? std::nullopt : engine::readXml(folder + "config.xml");
    if (!config) return;

    auto& byDirection = data.anims[kActionIdle];
    // Nothing but the direction is read from a mirrored element. Its copy waits until the loop is
    // over, because the source may come later in the file.
    std::vector<int> mirrored;
    config->forEach([&](const engine::XmlElement& element) {
        if (element.name != format_.element) return;
        const int direction = format_.directions > 0 ? base::toInt(element.attributeAt(0)) : 0;
        // Direction 0 passes whatever the count, which a window needs: its count is 0.
        if (direction != 0 && (direction < 0 || direction >= format_.directions)) {
            base::logWarning(format_.badDirectionLine);
        } else if (unmirroredDirection(direction) != direction) {
            mirrored.push_back(direction);
        } else {
            byDirection[direction] = readRun(format_, element, id, direction);
        }
    });

    // Of the three formats only the one for skills has the full count of directions.
    data.mirror = format_.directions == kDirectionCount;
    for (const int direction : mirrored) {
        // A copy, since a sprite tells animations apart by identity and has to flip for this one.
        if (const auto& source = byDirection[unmirroredDirection(direction)]) {
            byDirection[direction] = std::make_shared<FrameAnimation>(*source);
        }
    }
}

void PictureAnimLoader::unloadSequAnim(int id, AnimData& data) {
    // This has to come before the records are cleared, because the number of frames tells how many
    // paths to forget.
    if (const auto& animation = data.anims[kActionIdle][0]; animation && !format_.keepsTextures) {
        for (int frame = 0; frame < std::ssize(animation->frames); ++frame) {
            engine::textures::forget(picturePath(format_, id, 0, frame));
        }
    }
    data.anims = {};
}
