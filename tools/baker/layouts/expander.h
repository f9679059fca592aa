// Expands the styles, templates, repeats and variables of a layout into a plain tree of widgets.
#pragma once

#include <map>
#include <string>

#include "baker/source/json.h"

namespace baker {

// Styles and templates by name.
using Definitions = std::map<std::string, Json>;

// Adds the members of `object`; throws when a name is taken.
void addDefinitions(Definitions& definitions, const Json& object);

// The layout's own "define" is looked up before `shared`. Values keep the place where they were written.
Json expandLayout(const Json& root, const Definitions& shared);

}  // namespace baker
