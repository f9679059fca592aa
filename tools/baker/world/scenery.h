// The grounds and props that maps are made of, cut from the installed tile sets as the scenery list says.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/world/flare_art.h"
#include "baker/world/statement.h"

namespace baker::world {

struct Ground {
    Picture pattern;  // repeats without a seam
    bool solid = false;
};

struct Prop {
    std::vector<Figure> variants;
    Point foot;         // the blocked area in tiles: down to the right, and down to the left
    bool flat = false;  // lies on the ground, below every other prop
};

// Cuts each ground and prop when it is first asked for. `user` is the line to blame for an unknown name.
class Scenery {
public:
    Scenery(Job& job, const Path& list);

    const Ground& ground(const std::string& name, const Statement& user);
    const Prop& prop(const std::string& name, const Statement& user);

private:
    const Statement& definition(const std::string& kind, const std::string& name,
                                const Statement& user) const;
    std::vector<Figure> tiles(const Statement& line);

    Job& job_;
    std::vector<Statement> lines_;
    std::map<std::string, FlareTileset> tilesets_;
    std::map<std::string, Ground> grounds_;
    std::map<std::string, Prop> props_;
};

}  // namespace baker::world
