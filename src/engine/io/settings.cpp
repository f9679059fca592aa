/*
 * Keeps all settings as text in a sorted map and converts them in the typed getters and setters.
 * The first access loads the file, so resources::setFolders() must have run by then. The setters
 * end in setString(), which marks the store as changed and posts a flush() that rewrites the whole
 * file.
 */
#include "engine/io/settings.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <map>

#include "base/files.h"
#include "base/lifetime.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"
#include "engine/time/timers.h"

namespace engine::settings {
namespace {

// The file is <settings><entry key="..." value="..."/>...</settings>.
struct Store {
    Store() {
        // Read directly and not through resources::read(), which would report a missing file;
        // having none yet just means an empty store.
        const auto text = base::readFile(filePath());
        if (!text) return;
        if (const auto root = parseXml(*text)) {
            for (const XmlElement& entry : root->children) {
                // emplace() keeps the first of two entries with the same key.
                values.emplace(entry.attribute("key"), entry.attribute("value"));
            }
        } else {
            base::logWarning("unreadable settings: " + filePath());
        }
    }

    std::map<std::string, std::string, std::less<>> values;
    bool changed = false;
};

Store& store() {
    return *base::singleton<Store>();
}

const std::string* find(std::string_view key) {
    const auto found = store().values.find(key);
    return found != store().values.end() ? &found->second : nullptr;
}

}  // namespace

bool getBool(std::string_view key, bool fallback) {
    const auto* value = find(key);
    // The fallback stands in for a missing key only: a stored "1" reads as false even when the
    // fallback is true.
    return value ? *value == "true" : fallback;
}

int getInt(std::string_view key, int fallback) {
    const auto* value = find(key);
    return value ? base::toInt(*value) : fallback;
}

float getFloat(std::string_view key, float fallback) {
    const auto* value = find(key);
    return value ? base::toFloat(*value) : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    const auto* value = find(key);
    return value ? *value : std::string(fallback);
}

void setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}
void setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}
void setFloat(std::string_view key, float value) {
    // The shortest text that reads back as the same float: 0.1f is stored as "0.1".
    setString(key, fmt::to_string(value));
}

void setString(std::string_view key, std::string_view value) {
    store().values[std::string(key)] = value;
    store().changed = true;
    // Ten changes in one frame post ten flushes; the first writes them all, and the others find
    // nothing changed.
    postToMainThread(flush);
}

void flush() {
    if (!store().changed) return;
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("settings");
    for (const auto& [key, value] : store().values) {
        printer.OpenElement("entry");
        printer.PushAttribute("key", key.c_str());
        printer.PushAttribute("value", value.c_str());
        printer.CloseElement();
    }
    printer.CloseElement();

    // A failed write leaves the mark set, so the next flush() tries again.
    store().changed = !base::writeFileAtomically(filePath(), printer.CStr());
    if (store().changed) base::logWarning("cannot write " + filePath());
}

std::string filePath() {
    return resources::writableFolder() + "settings.xml";
}

}  // namespace engine::settings
