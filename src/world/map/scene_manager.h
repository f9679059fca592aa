// Owns the current map's grid, converts between cells and world positions, and streams the map's picture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "engine/fwd.h"
#include "engine/geometry.h"
#include "world/map/map_data_2d.h"
#include "world/map/path_find.h"

// The map's top-left corner is the world's origin, so every y on the map is 0 or less.
class sceneManager {
public:
    static constexpr int kCellWidth = 64;
    static constexpr int kCellHeight = 32;
    static constexpr int kSliceSize = 512;

    struct sliceRC {
        auto operator<=>(const sliceRC&) const = default;

        int row = 0;
        int column = 0;
    };

    static sceneManager* Inst();

    static pathFind::PathPoint WorldPos2MapPos(engine::Vec2 position);
    // The cell's centre, or its top-left corner.
    static engine::Vec2 MapPos2WorldPos(int column, int row, bool centre = true);
    static engine::Vec2 MapPos2WorldPos(pathFind::PathPoint cell) { return MapPos2WorldPos(cell.x, cell.y); }

    // Null before the first map.
    const mapData2D* GetMapData2DPtr() const { return grid_.get(); }
    // Without a grid there is no cover and no path.
    bool isCover(int column, int row) const { return grid_ && grid_->isCover(column, row); }
    std::vector<pathFind::PathPoint> findPath(pathFind::PathPoint start, pathFind::PathPoint goal) const;
    // In pixels.
    engine::Size mapSize() const;

    void SetMapNode(engine::Node& node);
    // False, with the old map left as it is, when the map file cannot be used.
    bool LoadMap(const std::string& folder, const std::string& mapFile);
    // Lays the minimap under the slices, enlarged to the map's size.
    void LoadLDMap(const engine::Ref<engine::Texture>& texture);
    // Fetches and shows the slices that a screen around `focus` covers, one at a time.
    void Tick(float dt, const engine::Node& focus);
    // Starts every slice that still waits, instead of one after the other.
    void downloadSlicesInLoadQueue();
    void Cleanup();

private:
    struct Slice {
        sliceRC place;
        bool started = false;
    };

    void findVisibleSlices(engine::Vec2 focus);
    void retireSlicesOutside(const std::vector<sliceRC>& visible);
    std::string slicePath(sliceRC slice) const;
    bool startNextSlice();
    void proxyDownloadSlices(sliceRC slice);
    void finishSlice(sliceRC slice);
    void onSliceDownloadFailed(sliceRC slice);
    void onSliceTextureLoadCompleted(sliceRC slice, const engine::Ref<engine::Texture>& texture);

    std::unique_ptr<mapData2D> grid_;
    std::string folder_;
    base::Weak<engine::Node> lowDetailLayer_;
    base::Weak<engine::Node> sliceLayer_;

    std::map<sliceRC, engine::Ref<engine::Sprite>> loaded_;
    std::vector<sliceRC> visible_;
    std::vector<Slice> queue_;
    std::map<sliceRC, float> secondsUntilRetry_;
    std::vector<engine::Ref<engine::Sprite>> pool_;
    std::set<std::string> texturesInUse_;
    unsigned generation_ = 0;  // counts the maps, so that a completion for an earlier one is known
    base::Watchable lifetime_;
};
