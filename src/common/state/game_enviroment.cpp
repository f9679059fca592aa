/*
 * Builds the shared object with its connection, then takes two addresses from a JSON resource; an
 * absent or malformed resource leaves both empty.
 */
#include "common/state/game_enviroment.h"

#include <rapidjson/document.h>

#include "base/lifetime.h"
#include "engine/io/resources.h"
#include "net/net_client.h"

namespace {

constexpr size_t kMaxAddressBytes = 511;

std::string addressIn(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return "";
    return member->value.GetStringLength() <= kMaxAddressBytes ? member->value.GetString() : "";
}

}  // namespace

gameEnviroment* gameEnviroment::Inst() {
    return base::singleton<gameEnviroment>();
}

gameEnviroment::gameEnviroment() : connection_(std::make_unique<netClient>()) {
    if (!engine::resources::exists("res_server")) return;
    rapidjson::Document document;
    // The iterative parser keeps its stack on the heap, so deep nesting cannot exhaust the call
    // stack.
    document.Parse<rapidjson::kParseIterativeFlag>(
        engine::resources::read("res_server").value_or("").c_str());
    if (document.HasParseError() || !document.IsObject()) return;
    versionUrl_ = addressIn(document, "versionUrl");
    bulletinUrl_ = addressIn(document, "bulletinUrl");
}

// Defined here because unique_ptr needs the complete netClient to delete it, and the header only
// declares that class.
gameEnviroment::~gameEnviroment() = default;
