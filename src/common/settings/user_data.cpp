/*
 * Keeps string pairs in text files, key and value on alternate lines. UserData objects of one file
 * name share one map, loaded on first use, so a value set through one is seen by the others at
 * once. It reaches the disk when an object that has set something is destroyed. The typed getters
 * and setters convert from and to strings.
 */
#include "common/settings/user_data.h"

#include <fmt/format.h>

#include <cstdlib>

#include "base/files.h"
#include "base/lifetime.h"
#include "base/log.h"
#include "base/text.h"
#include "common/util/lookup.h"
#include "engine/io/resources.h"

namespace {

using Values = std::map<std::string, std::string>;

struct SharedFiles {
    std::map<std::string, Values> byName;
};

std::string pathOf(const std::string& fileName) {
    return engine::resources::writableFolder() + fileName;
}

Values parse(std::string_view content) {
    if (content.ends_with('\n')) content.remove_suffix(1);
    const base::Fields lines = base::split(content, '\n');
    Values values;
    // An odd last line has no value and is dropped: the lines a, 1, b give only a = 1. Of equal
    // keys the last wins.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) values[lines.text(i)] = lines[i + 1];
    return values;
}

// A line break inside a key or value would shift the pairs after it. Lookups flatten the key in
// the same way, so that they find what was stored.
std::string oneLine(std::string_view text) {
    return base::replaceAll(text, "\n", " ");
}

}  // namespace

UserData::UserData(std::string fileName) : fileName_(std::move(fileName)) {}

UserData::~UserData() {
    if (!changed_) return;
    std::string content;
    // Writes the whole shared map, with the changes made through other objects.
    for (const auto& [key, value] : values()) content += fmt::format("{}\n{}\n", key, value);
    if (!base::isSafeRelativePath(fileName_) || !base::writeFileAtomically(pathOf(fileName_), content)) {
        base::logWarning("cannot write " + pathOf(fileName_));
    }
}

Values& UserData::values() const {
    Values& shared = base::singleton<SharedFiles>()->byName[fileName_];
    // An empty map counts as not loaded, so a missing or empty file is tried again on each call.
    if (shared.empty()) shared = parse(base::readFile(pathOf(fileName_)).value_or(""));
    return shared;
}

std::string UserData::getStringForKey(const std::string& key, const std::string& fallback) const {
    const std::string* value = findOrNull(values(), oneLine(key));
    return value ? *value : fallback;
}

bool UserData::getBoolForKey(const std::string& key, bool fallback) const {
    const std::string value = getStringForKey(key);
    // Any text but these two, a missing key's empty one included, gives the fallback.
    return value == "true" || (value != "false" && fallback);
}

int UserData::getIntegerForKey(const std::string& key, int fallback) const {
    const std::string value = getStringForKey(key);
    return value.empty() ? fallback : base::toInt(value);
}

double UserData::getDoubleForKey(const std::string& key, double fallback) const {
    const std::string value = getStringForKey(key);
    return value.empty() ? fallback : std::strtod(value.c_str(), nullptr);
}

float UserData::getFloatForKey(const std::string& key, float fallback) const {
    return static_cast<float>(getDoubleForKey(key, fallback));
}

void UserData::setStringForKey(const std::string& key, const std::string& value) {
    values()[oneLine(key)] = oneLine(value);
    changed_ = true;
}

void UserData::setBoolForKey(const std::string& key, bool value) {
    setStringForKey(key, value ? "true" : "false");
}
void UserData::setIntegerForKey(const std::string& key, int value) {
    setStringForKey(key, std::to_string(value));
}
void UserData::setDoubleForKey(const std::string& key, double value) {
    // Keeps six decimals: 0.1234567 is stored as 0.123457.
    setStringForKey(key, fmt::format("{:f}", value));
}
void UserData::setFloatForKey(const std::string& key, float value) {
    setDoubleForKey(key, value);
}

bool UserData::isFileExist(const std::string& path) {
    return base::isFile(path);
}
