// The pictures of a skill. Each gives a stand-by picture when the skill has none.
#pragma once

#include <string>

// Square, for lists.
std::string skillIconPath(int skillId);
// Round, for a shortcut button or for the large one.
std::string skillButtonIconPath(int skillId, bool large = false);
// Round, but with the square stand-by picture.
std::string skillGridIconPath(int skillId);
