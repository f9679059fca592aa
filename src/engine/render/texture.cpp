#include "engine/render/texture.h"

#include <malloc.h>

#include "base/log.h"
#include "engine/frame.h"
#include "engine/io/resources.h"
#include "engine/render/decoder.h"
#include "engine/render/pixels.h"
#include "engine/string_map.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

struct Request {
    std::string path;
    base::Watchable::Token owner;
    std::function<void(Ref<Texture>)> done;
    Ref<Texture> texture;   // when it was cached already
    Ref<Decoder::Job> job;  // when it was not, and the file exists
};

// A window, a map's slices or an actor's frames that have been out of sight for this long are uploaded anew
// when they come back. The renderer's copies are most of a picture's memory, and without this every picture
// ever shown would keep one.
constexpr int64_t kIdleMilliseconds = 30'000;
constexpr int64_t kSweepMilliseconds = 10'000;

struct Cache {
    StringMap<Ref<Texture>> textures;  // by absolute path; by the given one where no file stands behind it
    // The files behind the paths found in this frame. A window asks for the same few pictures hundreds of
    // times, and each search costs a system call for every folder.
    StringMap<std::string> located;
    std::deque<Request> requests;
    Decoder decoder;
    int64_t nextSweep = 0;
};

Cache& cache() {
    return *base::singleton<Cache>();
}

Ref<Texture> entry(std::string_view key) {
    const auto found = cache().textures.find(key);
    return found == cache().textures.end() ? nullptr : found->second;
}

Ref<Texture> adopt(const std::string& file, std::unique_ptr<Texture::Pixels> pixels) {
    if (!pixels) {
        base::reportProblem(base::Problem::BadFile, file);
        return nullptr;
    }
    return cache().textures[file] = std::make_shared<Texture>(std::move(pixels));
}

Ref<Texture> resultOf(const Request& request) {
    if (request.texture) return request.texture;
    if (auto texture = textures::cached(request.path)) return texture;
    if (request.job && request.job->pixels) return adopt(request.job->file, std::move(request.job->pixels));
    // Reports the failure; or loads again what an earlier request of the same job took and then forgot.
    return textures::load(request.path);
}

}  // namespace

namespace textures {

Ref<Texture> load(std::string_view path) {
    if (auto texture = cached(path)) return texture;
    const std::string file = resources::locate(path);
    if (!file.empty()) return adopt(file, Decoder::decodeFile(file));
    base::reportProblem(base::Problem::MissingFile, path);
    return nullptr;
}

void loadAsync(std::string_view path, const base::Watchable& owner, std::function<void(Ref<Texture>)> done) {
    Request request{std::string(path), owner.token(), std::move(done), cached(path)};
    if (!request.texture) {
        const std::string file = resources::locate(path);
        if (!file.empty()) request.job = cache().decoder.request(file);
    }
    cache().requests.push_back(std::move(request));
}

Ref<Texture> cached(std::string_view path) {
    if (auto texture = entry(path)) return texture;
    auto& located = cache().located;
    if (const auto known = located.find(path); known != located.end()) {
        if (auto texture = entry(known->second)) return texture;
    }
    std::string file = resources::locate(path);
    auto texture = entry(file);
    if (texture) located.insert_or_assign(std::string(path), std::move(file));
    return texture;
}

void put(std::string_view path, const Ref<Texture>& texture) {
    // `texture` may be the very entry that is forgotten.
    const Ref<Texture> kept = texture;  // NOLINT(performance-unnecessary-copy-initialization)
    forget(path);
    if (!kept || path.empty()) return;
    const std::string file = resources::locate(path);
    cache().textures[file.empty() ? std::string(path) : file] = kept;
}

void forget(std::string_view path) {
    cache().located.clear();
    cache().textures.erase(std::string(path));
    cache().textures.erase(resources::locate(path));
}

void forgetUnused() {
    // One picture may stand under several paths.
    std::unordered_map<const Texture*, long> entries;
    for (const auto& [path, texture] : cache().textures) ++entries[texture.get()];
    std::erase_if(cache().textures, [&](const auto& item) {
        long& count = entries[item.second.get()];
        if (item.second.use_count() > count) return false;
        --count;
        return true;
    });
}

void waitForLoads() {
    cache().decoder.waitUntilIdle();
}

}  // namespace textures

size_t frame::pendingLoads() {
    return cache().requests.size();
}

void frame::deliverLoads(size_t limit) {
    cache().located.clear();
    auto& requests = cache().requests;
    for (; limit > 0 && !requests.empty(); --limit) {
        if (requests.front().job && !requests.front().job->done) return;
        const Request request = std::move(requests.front());
        requests.pop_front();
        if (request.owner.expired()) continue;
        Ref<Texture> texture = resultOf(request);
        if (request.done) request.done(std::move(texture));
    }
}

void frame::releaseIdleTextures() {
    const int64_t now = clock::milliseconds();
    if (now < cache().nextSweep) return;
    cache().nextSweep = now + kSweepMilliseconds;
    bool released = false;
    for (const auto& [path, texture] : cache().textures) {
        released = texture->pixels().releaseIfIdle(now - kIdleMilliseconds) || released;
    }
#ifdef __GLIBC__
    // The pixels are large blocks amid small ones, whose pages the allocator would otherwise keep.
    if (released) malloc_trim(0);
#endif
}

void frame::dropLoads() {
    cache().decoder.stop();
    std::exchange(cache().requests, {}).clear();
}

}  // namespace engine
