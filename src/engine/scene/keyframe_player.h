// Moves nodes along the keys of a keyframe file (docs/resources.md).
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

struct KeyframeAnimation;
struct KeyframeFile;

class KeyframePlayer : public Node {
public:
    // A file is parsed once and shared. init() fails when it cannot be read.
    explicit KeyframePlayer(std::string_view path);
    bool init() override;

    // Makes `display` the child that the bone moves, in place of the one before. Null empties the bone.
    void setDisplay(std::string_view bone, const Ref<Node>& display);
    // Plays once from the start. Returns false, without calling back, for an unknown animation.
    bool play(std::string_view animation, std::function<void()> onFinished = {});

private:
    struct Bone {
        std::string name;
        base::Weak<Node> display;
    };

    void pose(float seconds);

    Ref<const KeyframeFile> file_;
    const KeyframeAnimation* playing_ = nullptr;  // in file_
    std::vector<Bone> bones_;
};

}  // namespace engine
