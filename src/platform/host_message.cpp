/*
 * Turns a message into compact JSON and back with Jansson. Encoding picks a toJson overload for
 * whichever type each value holds, and decoding keeps the values that fit one of those two types.
 * The root object owns the whole tree, so its single release frees everything below it.
 */
#include "platform/host_message.h"

#include <jansson.h>

#include <memory>

#include "base/text.h"

namespace platform {
namespace {

using Json = std::unique_ptr<json_t, decltype([](json_t* json) { json_decref(json); })>;

template <class T>
std::optional<T> valueOf(const HostValues& values, std::string_view key) {
    const auto found = values.find(key);
    // The type is tested first because std::get throws when the variant holds the other one.
    if (found == values.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

json_t* toJson(int64_t number) {
    return json_integer(number);
}

json_t* toJson(const std::string& text) {
    std::string valid;
    for (const std::string_view character : base::utf8Characters(text)) {
        // A lone byte from 0x80 up is no complete UTF-8 character. Jansson refuses to make a
        // string from such bytes, so 0xE9 by itself is replaced and the rest of the text survives.
        const bool malformed = character.size() == 1 && static_cast<uint8_t>(character[0]) >= 0x80;
        valid += malformed ? "\uFFFD" : character;
    }
    return json_stringn(valid.data(), valid.size());
}

std::string toText(const json_t* json) {
    // The explicit length keeps text that contains a zero byte whole.
    return {json_string_value(json), json_string_length(json)};
}

}  // namespace

std::optional<std::string> textOf(const HostValues& values, std::string_view key) {
    return valueOf<std::string>(values, key);
}

std::optional<int64_t> numberOf(const HostValues& values, std::string_view key) {
    return valueOf<int64_t>(values, key);
}

std::string encodeHostMessage(const HostMessage& message) {
    json_t* values = json_object();
    for (const auto& [key, value] : message.values) {
        json_object_set_new(values, key.c_str(),
                            std::visit([](const auto& held) { return toJson(held); }, value));
    }
    const Json root(json_object());
    json_object_set_new(root.get(), "name", toJson(message.name));
    // The "_new" call takes over the reference, so values must not be released separately.
    json_object_set_new(root.get(), "values", values);

    // The first call has no buffer and only measures, the second fills the string. A message "a"
    // without values needs 24 bytes: {"name":"a","values":{}}.
    std::string text(json_dumpb(root.get(), nullptr, 0, JSON_COMPACT), '\0');
    json_dumpb(root.get(), text.data(), text.size(), JSON_COMPACT);
    return text;
}

std::optional<HostMessage> decodeHostMessage(std::string_view json) {
    const Json root(json_loadb(json.data(), json.size(), JSON_ALLOW_NUL, nullptr));
    const json_t* name = json_object_get(root.get(), "name");
    // Unreadable JSON gives a null root, and Jansson's lookups and type checks accept null. This
    // one test therefore covers bad JSON, a root that is no object and a missing name.
    if (!json_is_string(name)) return std::nullopt;

    HostMessage message{.name = toText(name)};
    const char* key = nullptr;
    json_t* value = nullptr;
    json_t* values = json_object_get(root.get(), "values");
    // Without a "values" object the loop runs zero times, and the message is still valid.
    json_object_foreach(values, key, value) {
        if (json_is_string(value)) message.values[key] = toText(value);
        // A number written as 3.0 is a real to Jansson, not an integer, and is skipped.
        if (json_is_integer(value)) message.values[key] = int64_t{json_integer_value(value)};
    }
    return message;
}

}  // namespace platform
