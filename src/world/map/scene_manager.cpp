/*
 * Holds the current map's grid and shows its picture as 512-pixel slices that follow the focus.
 * Tick works out the visible slices, returns the sprites of the others to a pool and queues what
 * is lacking; a queued slice then goes through file request, texture load and finishSlice, which
 * starts the next. Tick queues nothing new until the queue is empty, so while a map lasts, success
 * and failure alike must reach finishSlice. The generation number ties a completion to its map:
 * Cleanup raises it, and later completions for the old map place no sprite.
 */
#include "world/map/scene_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "net/http_downloader.h"
#include "world/map/ai_manager.h"
#include "world/map/map_data_2d_rect_grid.h"

namespace {

constexpr int kLowDetailLevel = 0;  // the z-order and the tag of each layer
constexpr int kSliceLevel = 1;
constexpr float kRetrySeconds = 3;

struct Span {
    int first;
    int end;
};

// The slices along one axis that a screen around `centre` touches. A partial slice at the far edge is left
// out.
Span sliceSpan(float centre, float screen, float map) {
    const float half = screen / 2;
    // Near an edge the view stops at the map's border. On a map narrower than the screen the upper
    // bound wins, and sliceAt lifts the negative near edge to 0.
    centre = std::min(std::max(centre, half), map - half);
    const auto sliceAt = [](float position) {
        return static_cast<int>(std::max(position, 0.0f)) / sceneManager::kSliceSize;
    };
    int end = sliceAt(centre + half);
    // Makes the end exclusive: for a 1280 screen at 2000 on a 5120 map the edges are 1360 and
    // 2640, in slices 2 and 5, so the span is 2 to 6.
    if (end != 0 && end < sliceAt(map)) ++end;
    return {sliceAt(centre - half), end};
}

}  // namespace

sceneManager* sceneManager::Inst() {
    return base::singleton<sceneManager>();
}

pathFind::PathPoint sceneManager::WorldPos2MapPos(engine::Vec2 position) {
    // World y falls downwards, hence the sign: (130, -40) lies in column 2, row 1.
    return {static_cast<int>(position.x / kCellWidth), static_cast<int>(-position.y / kCellHeight)};
}

engine::Vec2 sceneManager::MapPos2WorldPos(int column, int row, bool centre) {
    const engine::Vec2 corner(column * kCellWidth, -row * kCellHeight);
    return centre ? corner + engine::Vec2(kCellWidth / 2, -kCellHeight / 2) : corner;
}

std::vector<pathFind::PathPoint> sceneManager::findPath(pathFind::PathPoint start,
                                                        pathFind::PathPoint goal) const {
    if (!grid_) return {};
    aiManager::Inst()->FindPath(start.x, start.y, goal.x, goal.y, *grid_);
    return aiManager::Inst()->planner().GetPathPoints();
}

engine::Size sceneManager::mapSize() const {
    if (!grid_) return {};
    return {grid_->getMapDataCols() * kCellWidth, grid_->getMapDataRows() * kCellHeight};
}

void sceneManager::SetMapNode(engine::Node& node) {
    node.removeAllChildren();
    lowDetailLayer_ = node.addChild(engine::make<engine::Node>(), kLowDetailLevel, kLowDetailLevel);
    sliceLayer_ = node.addChild(engine::make<engine::Node>(), kSliceLevel, kSliceLevel);
}

bool sceneManager::LoadMap(const std::string& folder, const std::string& mapFile) {
    const auto file = engine::resources::read(mapFile);
    auto grid = file ? mapData2DRectGrid::parse(*file) : nullptr;
    if (!grid) return false;

    // Cleanup resets grid_, so the new grid is put in after it, and only once it has been parsed.
    Cleanup();
    grid_ = std::move(grid);
    folder_ = folder;
    return true;
}

void sceneManager::LoadLDMap(const engine::Ref<engine::Texture>& texture) {
    if (!texture || !lowDetailLayer_) return;
    auto* picture = lowDetailLayer_->add<engine::Sprite>(texture);
    picture->place({0, 0}, engine::kTopLeft);
    // A whole factor, 20 for a picture of a twentieth: its own size was rounded when it was reduced.
    picture->setScale(std::round(mapSize().width / picture->width()));
}

void sceneManager::Cleanup() {
    // Callbacks still under way hold the former number and so find themselves out of date.
    ++generation_;
    grid_.reset();
    if (lowDetailLayer_) lowDetailLayer_->removeAllChildren();
    if (sliceLayer_) sliceLayer_->removeAllChildren();
    loaded_.clear();
    queue_.clear();
    secondsUntilRetry_.clear();
    pool_.clear();
    for (const auto& path : texturesInUse_) engine::textures::forget(path);
    texturesInUse_.clear();
}

void sceneManager::Tick(float dt, const engine::Node& focus) {
    for (auto& [slice, seconds] : secondsUntilRetry_) seconds -= dt;
    std::erase_if(secondsUntilRetry_, [](const auto& entry) { return entry.second <= 0; });
    if (!grid_ || !sliceLayer_ || !queue_.empty()) return;

    findVisibleSlices(focus.position());
    retireSlicesOutside(visible_);
    for (const sliceRC slice : visible_) {
        // The queue was empty, so no slice can enter it twice. A failed slice is left out until
        // its retry time has run down.
        if (!loaded_.contains(slice) && !secondsUntilRetry_.contains(slice)) queue_.push_back({slice});
    }
    startNextSlice();
}

void sceneManager::downloadSlicesInLoadQueue() {
    while (startNextSlice()) continue;
}

void sceneManager::findVisibleSlices(engine::Vec2 focus) {
    const engine::Size screen = engine::stage::designSize();
    const Span columns = sliceSpan(focus.x, screen.width, mapSize().width);
    const Span rows = sliceSpan(-focus.y, screen.height, mapSize().height);
    visible_.clear();
    for (int row = rows.first; row < rows.end; ++row) {
        // Rows outside and columns inside give the order of sliceRC, which the binary search in
        // retireSlicesOutside relies on.
        for (int column = columns.first; column < columns.end; ++column) visible_.push_back({row, column});
    }
}

void sceneManager::retireSlicesOutside(const std::vector<sliceRC>& visible) {
    for (auto entry = loaded_.begin(); entry != loaded_.end();) {
        if (std::ranges::binary_search(visible, entry->first)) {
            ++entry;
            continue;
        }
        entry->second->removeFromParent();
        pool_.push_back(entry->second);
        entry = loaded_.erase(entry);
    }
}

std::string sceneManager::slicePath(sliceRC slice) const {
    // The column comes first: row 2, column 5 is m5_2.pvr.
    return fmt::format("{}/m{}_{}.pvr", folder_, slice.column, slice.row);
}

// Returns whether one was waiting.
bool sceneManager::startNextSlice() {
    const auto next = std::ranges::find(queue_, false, &Slice::started);
    if (next == queue_.end()) return false;
    // Marked before the request, because a refusal is answered within the call: finishSlice then
    // erases this entry and starts the next one. For the same reason `next` must not be used after
    // the call.
    next->started = true;
    proxyDownloadSlices(next->place);
    return true;
}

void sceneManager::proxyDownloadSlices(sliceRC slice) {
    const std::string path = slicePath(slice);
    const auto onTexture = [this, slice, path,
                            generation = generation_](const engine::Ref<engine::Texture>& texture) {
        // A texture that arrives for an earlier map is forgotten, unless the present map uses the
        // same path.
        if (generation == generation_) {
            onSliceTextureLoadCompleted(slice, texture);
        } else if (!texturesInUse_.contains(path)) {
            engine::textures::forget(path);
        }
    };
    const auto onFile = [this, slice, path, onTexture, generation = generation_](bool succeeded) {
        if (generation != generation_) return;
        if (succeeded) {
            engine::textures::loadAsync(path, lifetime_, onTexture);
        } else {
            onSliceDownloadFailed(slice);
        }
    };
    // A disabled downloader drops a request without a word, which would block the queue.
    auto* downloader = httpDownloader::Inst();
    const bool obtainable = downloader->isEnabled() || engine::resources::exists(path);
    if (!obtainable || downloader->AsyncDownloadEx(path, onFile) != httpDownloader::kAccepted) onFile(false);
}

void sceneManager::finishSlice(sliceRC slice) {
    std::erase_if(queue_, [slice](const Slice& queued) { return queued.place == slice; });
    startNextSlice();
}

void sceneManager::onSliceDownloadFailed(sliceRC slice) {
    base::logWarning(fmt::format("download map slice failed: row{}, col{}", slice.row, slice.column));
    secondsUntilRetry_[slice] = kRetrySeconds;
    finishSlice(slice);
}

void sceneManager::onSliceTextureLoadCompleted(sliceRC slice, const engine::Ref<engine::Texture>& texture) {
    if (pool_.empty()) pool_.push_back(engine::make<engine::Sprite>());
    const auto sprite = std::move(pool_.back());
    pool_.pop_back();

    sprite->setTexture(texture);
    // A load that gave no texture still counts as loaded, with a hidden sprite, so it is not
    // requested again on each Tick.
    sprite->setVisible(texture != nullptr);
    sprite->place({slice.column * kSliceSize, -slice.row * kSliceSize}, engine::kTopLeft);
    if (sliceLayer_) sliceLayer_->addChild(sprite);
    loaded_[slice] = sprite;
    // Paths of retired slices stay listed too, until Cleanup forgets them all.
    texturesInUse_.insert(slicePath(slice));
    finishSlice(slice);
}
