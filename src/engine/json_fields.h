// Internal: reading the engine's JSON files, in which any value may be missing or of the wrong type.
#pragma once

#include <rapidjson/document.h>

#include <array>
#include <optional>
#include <string_view>

#include "base/log.h"
#include "engine/io/resources.h"

namespace engine::json {

// Null unless `object` is one and has that key.
inline const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

inline std::optional<float> number(const rapidjson::Value* value) {
    constexpr double kLimit = 1e6;
    if (!value || !value->IsNumber() || std::abs(value->GetDouble()) > kLimit) return {};
    return value->GetFloat();
}

template <size_t Count>
std::optional<std::array<float, Count>> numbers(const rapidjson::Value* value) {
    if (!value || !value->IsArray() || value->Size() != Count) return {};
    std::array<float, Count> result;
    for (rapidjson::SizeType i = 0; i < Count; ++i) {
        const auto element = number(&(*value)[i]);
        if (!element) return {};
        result[i] = *element;
    }
    return result;
}

// Reads a resource whose root holds an object under `key`, and returns that. Null, and reported, otherwise.
inline const rapidjson::Value* readObject(rapidjson::Document& document, std::string_view path,
                                          const char* key) {
    const auto text = resources::read(path);
    if (!text) return nullptr;
    document.Parse<rapidjson::kParseIterativeFlag>(text->data(), text->size());
    const rapidjson::Value* object = document.HasParseError() ? nullptr : member(document, key);
    if (object && object->IsObject()) return object;
    base::reportProblem(base::Problem::BadFile, path);
    return nullptr;
}

}  // namespace engine::json
