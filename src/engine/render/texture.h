// Pictures in memory, and the cache that loads each file once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/lifetime.h"
#include "engine/fwd.h"
#include "engine/geometry.h"

namespace engine {

class Texture {
public:
    struct Pixels;

    explicit Texture(std::unique_ptr<Pixels> pixels);
    ~Texture();

    // In pixels, which are points at scale 1.
    Size size() const;
    // The absolute path of the file that it was decoded from; empty for a sheet that is drawn into.
    const std::string& file() const;
    Pixels& pixels() const { return *pixels_; }

private:
    std::unique_ptr<Pixels> pixels_;
};

// Paths are resource paths or absolute ones; both forms of one file share an entry.
namespace textures {

// Null, and reported, when the file is missing or no picture.
Ref<Texture> load(std::string_view path);
// Decodes in the background. Calls back on the main thread in a later frame, in the order of the requests,
// with null on failure, and not at all once `owner` is gone.
void loadAsync(std::string_view path, const base::Watchable& owner, std::function<void(Ref<Texture>)> done);
// The cached picture, without loading.
Ref<Texture> cached(std::string_view path);
// Makes `path` stand for this picture, whether or not such a file exists.
void put(std::string_view path, const Ref<Texture>& texture);
// The picture is freed when its last user lets go.
void forget(std::string_view path);
void forgetUnused();
// Blocks until every background load is decoded, so that the next frame delivers them. For stepped runs.
void waitForLoads();

}  // namespace textures
}  // namespace engine
