/*
 * Reads JSON sprite lists into frames that share a sheet, and keeps them in one Library under two
 * indexes, by list and by frame name. addList() parses a list when its key is new or a different
 * sheet is given, then lays its names over those of earlier lists. removeList() takes both indexes
 * back, and find() reads only the one by name.
 */
#include "engine/render/sprite_frame.h"

#include "engine/json_fields.h"
#include "engine/render/texture.h"
#include "engine/string_map.h"

namespace engine {
namespace {

struct SpriteList {
    Ref<Texture> sheet;
    std::vector<std::pair<std::string, Ref<const SpriteFrame>>> frames;
};

struct Library {
    StringMap<SpriteList> lists;
    StringMap<Ref<const SpriteFrame>> frames;  // where names clash, that of the list added last
};

Library& library() {
    return *base::singleton<Library>();
}

// Both forms of a list's path share an entry.
std::string keyOf(std::string_view listPath) {
    // A path that locates no file serves as its own key.
    const std::string file = resources::locate(listPath);
    return file.empty() ? std::string(listPath) : file;
}

Ref<const SpriteFrame> parseFrame(std::string_view name, const rapidjson::Value& source,
                                  const Ref<Texture>& sheet) {
    const auto rect = json::numbers<4>(json::member(source, "rect"));
    // The rect is required and may hold nothing negative; without the other two fields the frame
    // counts as untrimmed.
    if (!rect || std::ranges::min(*rect) < 0) return nullptr;
    const auto [x, y, width, height] = *rect;
    const auto size = json::numbers<2>(json::member(source, "size")).value_or(std::array{width, height});
    const auto trim = json::numbers<2>(json::member(source, "trim")).value_or(std::array{0.f, 0.f});
    return std::make_shared<SpriteFrame>(sheet, Rect(x, y, width, height), Size(size[0], size[1]),
                                         Vec2(trim[0], trim[1]), std::string(name));
}

Ref<Texture> loadNamedSheet(const rapidjson::Value& root, std::string_view listPath) {
    const rapidjson::Value* image = json::member(root, "image");
    if (!image || !image->IsString()) {
        base::reportProblem(base::Problem::BadFile, listPath);
        return nullptr;
    }
    // "ui/a.json" gives "ui/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string_view folder = listPath.substr(0, listPath.rfind('/') + 1);
    return textures::load(std::string(folder) + image->GetString());
}

std::optional<SpriteList> readList(std::string_view listPath, const Ref<Texture>& sheet) {
    rapidjson::Document document;
    const rapidjson::Value* frames = json::readObject(document, listPath, "frames");
    if (!frames) return {};
    SpriteList list{sheet ? sheet : loadNamedSheet(document, listPath)};
    if (!list.sheet) return {};
    for (const auto& [name, source] : frames->GetObject()) {
        auto frame = parseFrame(name.GetString(), source, list.sheet);
        // One bad frame rejects the whole list, before the library has been touched.
        if (!frame) {
            base::reportProblem(base::Problem::BadFile, listPath);
            return {};
        }
        list.frames.emplace_back(name.GetString(), std::move(frame));
    }
    return list;
}

}  // namespace

Ref<const SpriteFrame> SpriteFrame::of(const Ref<Texture>& texture) {
    if (!texture) return nullptr;
    return std::make_shared<SpriteFrame>(texture, Rect({}, texture->size()), texture->size());
}

Vec2 SpriteFrame::offset() const {
    // With a 20 by 10 rect, a size of 40 by 40 and a trim of (4, 6), this is (-6, -9), and the
    // result (-6, 9) once y points up.
    const Vec2 fromTopLeft = trim + rect.size.center() - size.center();
    return {fromTopLeft.x, -fromTopLeft.y};
}

namespace frames {

bool addList(std::string_view listPath, const Ref<Texture>& sheet) {
    auto& lists = library().lists;
    const std::string key = keyOf(listPath);
    auto known = lists.find(key);
    if (known == lists.end() || (sheet && sheet != known->second.sheet)) {
        auto list = readList(listPath, sheet);
        if (!list) return false;
        // Only after a successful reading, so that a failed one leaves the earlier list in place.
        // It may invalidate `known`, which the next line sets anew.
        removeList(listPath);
        known = lists.emplace(key, std::move(*list)).first;
    }
    // Done for a known list too, so that adding it again makes its names win.
    for (const auto& [name, frame] : known->second.frames) library().frames[name] = frame;
    return true;
}

void removeList(std::string_view listPath) {
    const auto removed = library().lists.extract(keyOf(listPath));
    if (!removed) return;
    for (const auto& [name, frame] : removed.mapped().frames) {
        // A name that a later list has taken over points to another frame and stays.
        if (find(name) == frame) library().frames.erase(name);
    }
}

Ref<const SpriteFrame> find(std::string_view name) {
    const auto found = library().frames.find(name);
    return found == library().frames.end() ? nullptr : found->second;
}

}  // namespace frames
}  // namespace engine
