// Turns the source of a map into its cell file, slices and minimap, and into its lines of the portal table.
#pragma once

#include <string>
#include <vector>

#include "baker/core/job.h"
#include "baker/world/statement.h"

namespace baker::world {

// `lines` begin with "map COLUMNS,ROWS NAME".
void bakeMap(Job& job, const Path& sceneryList, const std::string& code, const std::vector<Statement>& lines);
std::string portalTableLines(const std::string& code, const std::vector<Statement>& lines);

}  // namespace baker::world
