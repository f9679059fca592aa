/*
 * Turns the text bodies of team messages into records. Each parser cuts the body at the first
 * zero, refuses one over the length limit with nullopt, splits the rest at its separators and
 * picks fields by position. Nothing is kept between calls. The field positions are the wire
 * format, so they must change only together with the server.
 */
#include "social/team/team_protocol.h"

#include "base/text.h"
#include "common/util/util.h"

namespace team {
namespace {

// 512 fields hold 51 whole members of ten, with two fields over.
constexpr size_t kMostFields = 512;
constexpr size_t kMemberFields = 10;
constexpr size_t kInvitationFields = 5;
constexpr size_t kMostNearby = 30;
constexpr size_t kNearbyFields = 6;

}  // namespace

std::optional<std::vector<TeamMemberInfo>> parseMembers(std::string_view body) {
    const auto text =
        base::boundedText(body, kLongestText, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return std::nullopt;
    const base::Fields fields = util::splitNetData(*text, '/', kMostFields);
    std::vector<TeamMemberInfo> members;
    // Members follow each other without a separator of their own, so every ten fields make one. An
    // incomplete tail is dropped: 23 fields give members starting at 0 and 10, and the last three
    // are ignored.
    for (size_t first = 0; first + kMemberFields <= fields.size(); first += kMemberFields) {
        // Counts from 1 within a member: field(1) of the second member is 10 + 1 - 1 = 10.
        const auto field = [&](size_t number) { return first + number - 1; };
        // The initializers must stand in the struct's order; the numbers give the wire order. The
        // guild name is thus second here but fifth on the wire.
        members.push_back({
            .name = fields.text(field(1)),
            .guildName = fields.text(field(5)),
            .job = fields.number(field(2)),
            .sex = fields.number(field(3)),
            .level = fields.number(field(4)),
            .leaderFlag = fields.number(field(6)),
            .clothItem = fields.number(field(7)),
            .weaponItem = fields.number(field(8)),
            .mapId = fields.text(field(9)),
            .wingItem = fields.number(field(10)),
        });
    }
    return members;
}

std::optional<Request> parseApplication(std::string_view body) {
    const auto text =
        base::boundedText(body, kLongestText, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return std::nullopt;
    const base::Fields fields = util::splitNetData(*text, '/', kMostFields);
    return Request{fields.number(0), fields.text(1), fields.number(2), fields.number(3), fields.text(4)};
}

// Fills the same Request as an application, from another field order: "Ann/x/7/30/1" here equals
// "7/Ann/1/30/x" there.
std::optional<Request> parseInvitation(std::string_view body) {
    const auto text =
        base::boundedText(body, kLongestText, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return std::nullopt;
    const base::Fields fields = util::splitNetString(*text, "/", kInvitationFields);
    return Request{fields.number(2), fields.text(0), fields.number(4), fields.number(3), fields.text(1)};
}

std::optional<std::vector<TeamNearInfo>> parseNearby(std::string_view body) {
    const auto text =
        base::boundedText(body, kLongestText, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return std::nullopt;
    std::vector<TeamNearInfo> nearby;
    // Two levels: "#" parts the entries, "/" the fields within one.
    for (const std::string_view entry : util::splitNetString(*text, "#", kMostNearby)) {
        const base::Fields fields = util::splitNetString(entry, "/", kNearbyFields);
        // An entry of four fields or fewer gets a single space as text1, the same as the struct's
        // default.
        nearby.push_back({fields.number(0), fields.text(1), fields.number(2), fields.number(3),
                          fields.size() > 4 ? fields.text(4) : std::string(" "), fields.number(5)});
    }
    return nearby;
}

}  // namespace team
