/*
 * Loads a figure in stages, each started by the callbacks of the one before: download the files,
 * load the textures, register the sprite frames, then read the configuration. A record in
 * loadStates_ carries the target, the callback and two countdowns from stage to stage. The order
 * matters, since reading the configuration looks frames up by name in the frame cache. A failure
 * at any stage ends the chain there, without a call of `done`.
 */
#include "world/animation/sheet_anim_loader.h"

#include "common/util/lookup.h"
#include "engine/io/xml.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "net/http_downloader.h"
#include "platform/crash_log.h"
#include "world/animation/sheet_format.h"

SheetAnimLoader::SheetAnimLoader(AnimKind kind) : format_(SheetFormat::of(kind)) {}

int SheetAnimLoader::getTemporaryID() const {
    return format_.placeholderId();
}

SheetAnimLoader::AnimLoadState* SheetAnimLoader::getAnimLoadState(int id) {
    return findOrNull(loadStates_, id);
}

void SheetAnimLoader::loadSequAnim(int id, AnimData& data, std::function<void()> done) {
    // A request for an id that already has a record leaves the first one's target and callback in
    // force.
    if (getAnimLoadState(id)) return;
    const size_t sheets = format_.sheets.size();
    // One configuration plus a list and a texture for each sheet: seven sheets make 15 files. The
    // record has to exist before the first fetch, because the callbacks count down in it.
    loadStates_[id] = {&data, std::move(done), 1 + 2 * sheets, sheets};
    animResDownload(id);
}

void SheetAnimLoader::animResDownload(int id) {
    const auto fetch = [this, id](const std::string& path, FileGroup group) {
        httpDownloader::Inst()->AsyncDownloadEx(
            path, guarded([this, id, group](bool succeeded) { animResTextureLoad(id, group, succeeded); }));
    };
    fetch(format_.configPath(id), kConfigGroup);
    for (const int sheet : format_.sheets) fetch(format_.listPath(id, sheet), kListGroup);
    for (const int sheet : format_.sheets) fetch(format_.texturePath(id, sheet), kTextureGroup);
}

void SheetAnimLoader::animResTextureLoad(int id, FileGroup group, bool succeeded) {
    if (!succeeded) {
        platform::crashLog(format_.loaderName() + " - failed to downloading index", std::to_string(group));
        return;
    }
    if (--getAnimLoadState(id)->pendingFiles > 0) return;
    for (const int sheet : format_.sheets) {
        engine::textures::loadAsync(format_.texturePath(id, sheet), *this,
                                    [this, id, sheet](const engine::Ref<engine::Texture>& texture) {
                                        animResSpriteFrameLoad(id, sheet, texture);
                                    });
    }
}

void SheetAnimLoader::animResSpriteFrameLoad(int id, int sheet, const engine::Ref<engine::Texture>& texture) {
    const auto list = format_.listPath(id, sheet);
    platform::crashLog(format_.loaderName() + " - addSpriteFramesWithFile", list);
    if (!texture || !engine::frames::addList(list, texture)) return;
    if (--getAnimLoadState(id)->pendingSheets == 0) animResConfigLoad(id);
}

void SheetAnimLoader::animResConfigLoad(int id) {
    const auto config = engine::readXml(format_.configPath(id));
    if (!config) return;
    // Taking the record out first lets `done` start a new load of the same id, which the check in
    // loadSequAnim would otherwise turn away.
    const auto state = std::move(loadStates_.extract(id).mapped());
    config->forEach([&](const engine::XmlElement& element) { format_.read(element, id, *state.data); });
    if (state.done) state.done();
}

void SheetAnimLoader::unloadSequAnim(int id, AnimData& data) {
    data.anims = {};
    for (const int sheet : format_.sheets) {
        engine::frames::removeList(format_.listPath(id, sheet));
        engine::textures::forget(format_.texturePath(id, sheet));
    }
}
