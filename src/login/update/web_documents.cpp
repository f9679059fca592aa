/*
 * Parses JSON text with RapidJSON and copies what it needs into plain values. Both parse functions
 * first check that the root is an object and give nothing otherwise; after that, a missing member
 * yields a default instead of failing the document.
 */
#include "login/update/web_documents.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace login {
namespace {

class JsonObject {
public:
    explicit JsonObject(const std::string& json) {
        // Iterative, so that deep nesting cannot exhaust the stack.
        document_.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    }

    // Must hold before the other methods are used, because RapidJSON allows member access only on
    // an object.
    bool isValid() const { return !document_.HasParseError() && document_.IsObject(); }
    auto members() const { return document_.GetObject(); }

    int number(const std::string& key, int fallback = 0) const {
        const auto member = document_.FindMember(key.c_str());
        // IsInt also rejects fractions and values outside the range of int, which then give the
        // fallback.
        return member != document_.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : fallback;
    }

    std::string text(const std::string& key) const {
        const auto member = document_.FindMember(key.c_str());
        // The text is copied as a C string, so an embedded null character ends it.
        return member != document_.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
    }

private:
    rapidjson::Document document_;
};

ServerInfo readServer(const JsonObject& root, int index) {
    // Servers are numbered members of the root, not an array: index 0 reads gameServer0,
    // gatewayIP0 and so on. A missing state counts as busy.
    const std::string number = std::to_string(index);
    return {.name = root.text("gameServer" + number),
            .host = root.text("gatewayIP" + number),
            .port = root.number("gatewayPort" + number),
            .state = root.number("gameServerState" + number, ServerInfo::kBusy),
            .flag = root.number("gameServerFlag" + number)};
}

}  // namespace

std::optional<VersionDocument> parseVersionDocument(const std::string& json) {
    const JsonObject root(json);
    if (!root.isValid()) return std::nullopt;
    VersionDocument document{.version = root.number("currVersion"),
                             .downloadUrl = root.text("downloadUrl"),
                             .patch = root.number("fUpdateVer"),
                             .patchUrl = root.text("fUpdateVerUrl")};
    // A document cannot describe more servers than it has members, whatever its count says.
    const int count = std::min<int>(root.number("gameServerCount"), root.members().MemberCount());
    // A negative count adds no server. One whose members are missing is still added, with an empty
    // name and host.
    for (int index = 0; index < count; ++index) document.servers.push_back(readServer(root, index));
    return document;
}

std::optional<std::vector<std::string>> parseAnnouncements(const std::string& json) {
    const JsonObject root(json);
    if (!root.isValid()) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& member : root.members()) {
        // Keys are ignored and other types skipped, so an object without strings gives an empty
        // list, not nullopt.
        if (member.value.IsString()) texts.emplace_back(member.value.GetString());
    }
    return texts;
}

}  // namespace login
