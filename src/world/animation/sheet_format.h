// Where the files of one kind of figure lie, and what its configuration means.
#pragma once

#include <string>
#include <vector>

#include "world/animation/anim_data.h"

namespace engine {
struct XmlElement;
}

struct SheetFormat {
    enum Family {
        kPlayerPart,  // a record is look * 10 + variant; eight directions of its own
        kMonster,     // five directions, the rest mirrored
        kNpc,         // one animation on one sheet
    };

    static const SheetFormat& of(AnimKind kind);

    std::string loaderName() const { return folder + "SeqFrameAnimLoader"; }
    int placeholderId() const;
    std::string configPath(int id) const;
    std::string listPath(int id, int sheet) const;
    std::string texturePath(int id, int sheet) const;
    // Applies one element of the configuration. The sheets' frames must be in the frame cache.
    void read(const engine::XmlElement& element, int id, AnimData& data) const;

    Family family;
    std::string folder;
    std::string prefix;                // of the files' and the frames' names
    std::vector<int> sheets;           // one for each action that has frames
    std::vector<ActorAction> actions;  // that the configuration may name
    float speed = 1;                   // multiplies the configured frame rate
    bool hasHeight = false;
    const char* ignoredActionLine = nullptr;
};
