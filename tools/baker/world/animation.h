// One line of an animation list, "KIND ID options = layer | layer ...", and the frames it describes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/world/flare_art.h"
#include "baker/world/statement.h"

namespace baker::world {

struct Pose {
    bool female = false;
    std::string clip = "stance";  // as the installed art names it
    int direction = 0;            // clockwise from up
    double zoom = 1;              // of the whole figure
};

// The part of the line before the layers.
Statement animationHead(const Statement& line);
// Replaces "{a..b}" by the number `phase` (0 to 1) of the way from a to b, and "{a~b}" by one that swings
// from a to b and back.
std::string atPhase(const std::string& text, double phase);

struct ArtFolders {
    Path assets;
    Path images;  // where the image lists have been baked to
};

class Animation {
public:
    Animation(Job& job, ArtFolders folders, const Statement& line);

    const Statement& head() const { return head_; }
    // As many as the option `frames` says, else as the longest layer has; at most `limit`.
    std::vector<Figure> frames(const Pose& pose, int limit = 64);
    // Each layer alone and untrimmed.
    std::vector<Figure> layerFigures();

private:
    int frameCount(const Statement& layer, const Pose& pose);
    Figure frame(const Pose& pose, double phase);
    Figure source(const Statement& layer, const Pose& pose, double phase);
    const Picture& still(const Statement& layer, double phase);
    Figure flareFrame(const Statement& layer, const Pose& pose, double phase);
    Figure wings(const Statement& layer, const Pose& pose, double phase);
    std::vector<const FlareAnimation*> flareParts(const Statement& layer, const Pose& pose);
    const Picture& drawing(const std::string& file, const Statement& layer, double phase);

    Job& job_;
    ArtFolders folders_;
    Statement head_;
    std::vector<Statement> layers_;
    std::map<std::string, FlareAnimation> flareAnimations_;
    std::map<std::string, Picture> drawings_;  // by their text
};

}  // namespace baker::world
