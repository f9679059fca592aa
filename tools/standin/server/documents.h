// The JSON documents that a client fetches before it logs in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace standin {

constexpr const char* kVersionPath = "version.json";
constexpr const char* kAnnouncementsPath = "announcements.json";
constexpr const char* kPatchFolder = "patches/";

// The "res_server" file, which tells a client where to find the other two.
std::string addressDocument(const std::string& url);
// The loopback port of an address document that addressDocument() wrote, or 0.
uint16_t webPortIn(std::string_view addresses);
// Every listed server leads to the same gateway.
std::string versionDocument(const std::string& url, uint16_t gatewayPort, int newestPatch);
std::string announcementDocument();

}  // namespace standin
