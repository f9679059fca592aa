// What the string and rule tables answer for an id that they lack.
#pragma once

#include <map>
#include <string>

inline const std::string& fallbackText(const std::map<int, std::string>& texts) {
    static const std::string kError = "ERROR!";
    const auto first = texts.find(1);
    return first != texts.end() ? first->second : kError;
}
