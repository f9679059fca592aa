/*
 * Parses keyframe files into one track per bone, shares them through a cache by path, and moves a
 * player's children along them. play() picks an animation and runs a tween under kPlayTag; its
 * steps turn a share into seconds for pose(), which samples the track of each bone. setDisplay()
 * looks up the same tag to fit a new child into a running animation. pose() reads playing_, so
 * play() has to set that first.
 */
#include "engine/scene/keyframe_player.h"

#include "engine/action/actions.h"
#include "engine/json_fields.h"
#include "engine/string_map.h"

namespace engine {

struct Keyframe {
    float time = 0;
    Vec2 position;
    float scale = 1;
    float opacity = 255;
};

struct KeyframeAnimation {
    StringMap<std::vector<Keyframe>> tracks;  // by bone; never empty, and in order of time
    float duration = 0;
};

struct KeyframeFile {
    StringMap<KeyframeAnimation> animations;
};

namespace {

// Differs from Node::kNoTag, so restarting an animation leaves the player's untagged actions
// alone.
constexpr int kPlayTag = -2;

// Empty when malformed.
std::vector<Keyframe> parseTrack(const rapidjson::Value& keys) {
    if (!keys.IsArray()) return {};
    std::vector<Keyframe> track;
    Keyframe key;
    for (const auto& source : keys.GetArray()) {
        const auto time = json::number(json::member(source, "time"));
        // The first key is compared with 0, so a negative time is refused. Equal times are
        // accepted and make a jump.
        if (!time || *time < key.time) return {};
        key.time = *time;
        // `key` outlives the pass, so a field left out keeps its former value: after a key with
        // scale 2, one that gives only a time has scale 2 as well.
        if (const auto pos = json::numbers<2>(json::member(source, "pos")))
            key.position = {(*pos)[0], (*pos)[1]};
        key.scale = json::number(json::member(source, "scale")).value_or(key.scale);
        key.opacity = json::number(json::member(source, "opacity")).value_or(key.opacity);
        track.push_back(key);
    }
    return track;
}

Ref<const KeyframeFile> parseFile(const rapidjson::Value& animations) {
    auto file = std::make_shared<KeyframeFile>();
    for (const auto& [name, bones] : animations.GetObject()) {
        if (!bones.IsObject()) return nullptr;
        KeyframeAnimation& animation = file->animations[name.GetString()];
        for (const auto& [bone, keys] : bones.GetObject()) {
            auto track = parseTrack(keys);
            if (track.empty()) return nullptr;
            animation.duration = std::max(animation.duration, track.back().time);
            animation.tracks[bone.GetString()] = std::move(track);
        }
    }
    return file;
}

// A file that fails is not cached, so the next player that asks for it reads it again.
Ref<const KeyframeFile> loadFile(std::string_view path) {
    auto& cache = *base::singleton<StringMap<Ref<const KeyframeFile>>>();
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    rapidjson::Document document;
    const rapidjson::Value* animations = json::readObject(document, path, "animations");
    if (!animations) return nullptr;
    auto file = parseFile(*animations);
    if (file) {
        cache.emplace(path, file);
    } else {
        base::reportProblem(base::Problem::BadFile, path);
    }
    return file;
}

// Holds the first key before its time and the last one after the end. `after` is strictly later
// than `seconds` and `before` is not, so the divisor is above 0 even where keys share a time. Keys
// at 1 and 3 sampled at 1.5 give a share of 0.25.
Keyframe sample(const std::vector<Keyframe>& track, float seconds) {
    const auto after = std::ranges::upper_bound(track, seconds, {}, &Keyframe::time);
    if (after == track.begin()) return track.front();
    if (after == track.end()) return track.back();
    const Keyframe& before = *std::prev(after);
    const float share = (seconds - before.time) / (after->time - before.time);
    return {seconds, before.position + (after->position - before.position) * share,
            std::lerp(before.scale, after->scale, share), std::lerp(before.opacity, after->opacity, share)};
}

}  // namespace

KeyframePlayer::KeyframePlayer(std::string_view path) : file_(loadFile(path)) {}

bool KeyframePlayer::init() {
    return file_ != nullptr;
}

void KeyframePlayer::setDisplay(std::string_view bone, const Ref<Node>& display) {
    auto slot = std::ranges::find(bones_, bone, &Bone::name);
    if (slot == bones_.end()) slot = bones_.insert(slot, {std::string(bone)});
    Node* former = std::exchange(slot->display, display).get();
    // A former display that has since moved to another parent is left there.
    if (former && former != display.get() && former->parent() == this) former->removeFromParent();
    if (!display) return;
    display->setCascadeOpacity(true);
    addChild(display);
    if (const Action* running = actionByTag(kPlayTag)) pose(running->elapsed());
}

bool KeyframePlayer::play(std::string_view animation, std::function<void()> onFinished) {
    if (!file_) return false;
    const auto found = file_->animations.find(animation);
    if (found == file_->animations.end()) return false;
    playing_ = &found->second;
    stopActionsByTag(kPlayTag);
    // Shows the first pose at once, even while the player is outside the scene and its actions
    // stand still.
    pose(0);
    const auto showShare = [this](float share) { pose(share * playing_->duration); };
    run(act::sequence({act::tween(playing_->duration, showShare), act::call(std::move(onFinished))}),
        kPlayTag);
    return true;
}

void KeyframePlayer::pose(float seconds) {
    for (const Bone& bone : bones_) {
        Node* display = bone.display.get();
        const auto track = playing_->tracks.find(bone.name);
        if (!display || display->parent() != this || track == playing_->tracks.end()) continue;
        const Keyframe key = sample(track->second, seconds);
        display->setPosition(key.position);
        display->setScale(key.scale);
        display->setOpacity(static_cast<int>(std::lround(key.opacity)));
    }
}

}  // namespace engine
