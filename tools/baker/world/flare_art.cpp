/*
 * Parses definition files into clips or tiles, and cuts figures out of a sheet on request.
 * Settings apply in file order: a section opens a clip, and the frame settings after it belong to
 * that clip until the next section. The sheets are shared pictures held by pointer and not copied,
 * so they must stay alive as long as the objects here are asked for figures.
 */
#include "baker/world/flare_art.h"

#include <algorithm>

#include "baker/core/error.h"
#include "baker/core/flare.h"

namespace baker::world {
namespace {

// The "key=value" lines in order; a "[section]" has the key "[".
std::vector<std::pair<std::string, std::string>> readSettings(Job& job, const std::string& name) {
    std::vector<std::pair<std::string, std::string>> settings;
    for (const std::string& raw : split(job.read(flareFile(name)), '\n')) {
        const std::string line = trim(raw);
        if (line.starts_with('[')) {
            settings.emplace_back("[", line.substr(1, line.size() - 2));
        } else if (const size_t equals = line.find('='); equals != std::string::npos) {
            settings.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return settings;
}

std::vector<int> numbers(const std::string& text) {
    std::vector<int> values;
    // Text that is no number becomes 0, which lets readSetting convert every value before it knows
    // the key.
    for (const std::string& field : split(text, ',')) values.push_back(std::atoi(field.c_str()));
    return values;
}

// The last six numbers of a frame or tile line.
Cutout cutoutOf(const std::vector<int>& values) {
    // Counting from the end serves both formats, as a frame line has two numbers before the six
    // and a tile line one. With fewer than six the first index wraps round to a huge value and
    // at() throws.
    const auto field = [&](size_t index) { return values.at(values.size() - 6 + index); };
    return {{field(0), field(1), field(2), field(3)}, field(4), field(5)};
}

}  // namespace

FlareAnimation::FlareAnimation(Job& job, const std::string& name) {
    for (const auto& [key, value] : readSettings(job, "animations/" + name + ".txt"))
        readSetting(job, key, value);
    if (!sheet_ || clips_.empty()) throw BakeError("the animation " + name + " has no pictures");
}

void FlareAnimation::readSetting(Job& job, const std::string& key, const std::string& value) {
    const std::vector<int> values = numbers(value);
    if (key == "image") sheet_ = &job.sharedPicture(flareFile(value));
    if (key == "render_size") gridCell_.area = {0, 0, values.at(0), values.at(1)};
    if (key == "render_offset") gridCell_ = {gridCell_.area, values.at(0), values.at(1)};
    if (key == "[") clips_.push_back({.name = value});
    // Settings above the first section can describe only the sheet and its grid; clip settings
    // there have no clip to go to and are dropped.
    if (clips_.empty()) return;
    Clip& current = clips_.back();
    if (key == "frames") current.frames = values.at(0);
    if (key == "position") current.firstColumn = values.at(0);
    if (key == "type") current.backAndForth = value == "back_forth";
    // The file names the frame before the row, while the map's key has the row first.
    if (key == "frame") current.cutouts[{values.at(1), values.at(0)}] = cutoutOf(values);
}

const FlareAnimation::Clip& FlareAnimation::clip(const std::string& name) const {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    return found == clips_.end() ? clips_.front() : *found;
}

int FlareAnimation::frameCount(const std::string& clipName) const {
    const Clip& chosen = clip(clipName);
    // The two end frames are shown once per round: 4 frames play as 0 1 2 3 2 1, which makes 6.
    // The maximum keeps a single frame from counting as 0.
    return chosen.backAndForth ? std::max(1, 2 * chosen.frames - 2) : chosen.frames;
}

Figure FlareAnimation::frame(const std::string& clipName, int row, int index) const {
    const Clip& chosen = clip(clipName);
    // Folds the way back onto the stored frames: with 4 frames, index 4 gives 2 and index 5 gives
    // 1. The index must be below frameCount, or the result can turn negative.
    if (index >= chosen.frames) index = 2 * chosen.frames - 2 - index;
    if (chosen.cutouts.empty()) {
        Cutout cell = gridCell_;
        cell.area.x = (chosen.firstColumn + index) * cell.area.width;
        // A row that would start below the sheet falls back to the top row, as the search through
        // the cutouts below also does.
        cell.area.y = row * cell.area.height < sheet_->height() ? row * cell.area.height : 0;
        return cell.from(*sheet_);
    }
    for (const int candidate : {row, 0}) {
        const auto found = chosen.cutouts.find({candidate, index});
        if (found != chosen.cutouts.end()) return found->second.from(*sheet_);
    }
    return {};
}

FlareTileset::FlareTileset(Job& job, const std::string& name) {
    for (const auto& [key, value] : readSettings(job, "tilesetdefs/tileset_" + name + ".txt")) {
        if (key == "img") sheet_ = &job.sharedPicture(flareFile(value));
        if (key == "tile") cutouts_[numbers(value).front()] = cutoutOf(numbers(value));
    }
}

Figure FlareTileset::tile(int id) const {
    // A definition without an image is noticed here and not in the constructor.
    if (!sheet_ || !cutouts_.contains(id)) throw BakeError("there is no tile " + std::to_string(id));
    return cutouts_.at(id).from(*sheet_);
}

}  // namespace baker::world
