#include "net/body_decoders.h"

#include <algorithm>
#include <map>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "net/codec.h"
#include "net/net_message.h"

namespace net {
namespace {

using Body = std::optional<std::string>;
using Records = std::vector<std::string>;
using Decoder = Body (*)(std::string_view);

constexpr size_t kMaxField = 4096;
constexpr size_t kInViewHeadLength = 70;
constexpr size_t kMaxInViewPart = 1024;

// The fields that a "/" ends.
std::vector<std::string_view> endedFields(std::string_view text) {
    const auto fields = base::split(text, '/');
    if (fields.empty()) return {};
    return {fields.begin(), fields.end() - 1};
}

// A field that decodes to nothing is no record.
std::optional<Records> decodeFields(const std::vector<std::string_view>& fields, size_t limit = kMaxField) {
    Records records;
    for (const auto field : fields) {
        auto record = Decode6BitBuf(field);
        if (record.size() > limit) return std::nullopt;
        if (!record.empty()) records.push_back(std::move(record));
    }
    return records;
}

Body recordList(const std::optional<Records>& records, size_t recordsPerEntry = 1) {
    if (!records) return std::nullopt;
    base::ByteWriter out;
    out.u16(records->size() / recordsPerEntry);
    for (const auto& record : *records) out.u32(record.size()).bytes(record);
    return out.str();
}

std::string joined(const Records& records) {
    std::string bytes;
    for (const auto& record : records) bytes += record;
    return bytes;
}

// A fixed head and an optional tail, which comes first in the list.
Body dec_MSG_SC_NET_PLAYER_IN_OF_VIEW(std::string_view text) {
    if (text.size() < kInViewHeadLength) return std::nullopt;
    return recordList(
        decodeFields({text.substr(kInViewHeadLength), text.substr(0, kInViewHeadLength)}, kMaxInViewPart));
}

// The last field needs no "/", and an empty field ends the list.
Body dec_MSG_SC_PLAYER_ITEM_DATA(std::string_view text) {
    const auto fields = base::split(text, '/');
    return recordList(decodeFields({fields.begin(), std::ranges::find(fields, std::string_view())}));
}

// Pairs of a plain slot number and an encoded item. Half a pair would shift all later ones, so it is dropped.
Body dec_MSG_SC_PLAYER_EQUIP_INFO(std::string_view text) {
    const auto fields = endedFields(text);
    Records records;
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        auto item = Decode6BitBuf(fields[i + 1]);
        if (std::max(fields[i].size(), item.size()) > kMaxField) return std::nullopt;
        if (fields[i].empty() || item.empty()) continue;
        records.emplace_back(fields[i]);
        records.push_back(std::move(item));
    }
    return recordList(records, 2);
}

Body dec_MSG_SC_FRIEND_LIST_DATA(std::string_view text) {
    return recordList(decodeFields(endedFields(text)));
}

Body dec_MSG_SC_MOUNT_DATA_RESBONSE(std::string_view text) {
    return dec_MSG_SC_PLAYER_ITEM_DATA(text);
}

// Records of one size, with neither count nor lengths.
Body dec_MSG_SC_MARKET_DATA_RESPONSE(std::string_view text) {
    const auto records = decodeFields(endedFields(text));
    return records ? Body(joined(*records)) : std::nullopt;
}

// A count, then records of one size without lengths.
Body dec_MSG_SC_RANK_DATA_RESPONSE(std::string_view text) {
    const auto records = decodeFields(endedFields(text));
    if (!records) return std::nullopt;
    return base::ByteWriter().u16(records->size()).bytes(joined(*records)).str();
}

Body dec_MSG_SC_REINFORCE_INFO_RESPONSE(std::string_view text) {
    const auto once = Decode6BitBuf(text);
    return once.size() <= kMaxField ? Body(Decode6BitBuf(once)) : std::nullopt;
}

const std::map<int, Decoder>& theMsgDecoder() {
    static const auto decoders = [] {
        std::map<int, Decoder> byId = {
            {10, dec_MSG_SC_NET_PLAYER_IN_OF_VIEW}, {621, dec_MSG_SC_PLAYER_EQUIP_INFO},
            {819, dec_MSG_SC_FRIEND_LIST_DATA},     {834, dec_MSG_SC_MOUNT_DATA_RESBONSE},
            {879, dec_MSG_SC_MOUNT_DATA_RESBONSE},  {5074, dec_MSG_SC_MARKET_DATA_RESPONSE},
            {5202, dec_MSG_SC_RANK_DATA_RESPONSE},  {20002, dec_MSG_SC_REINFORCE_INFO_RESPONSE},
        };
        for (const int id :
             {52, 197, 198, 199, 201, 211, 214, 704, 717, 865, 909, 5108, 5183, 6104, 6107, 6119, 9001}) {
            byId[id] = dec_MSG_SC_PLAYER_ITEM_DATA;
        }
        return byId;
    }();
    return decoders;
}

}  // namespace

std::optional<std::string> decodeMsgBody(int id, std::string_view text) {
    const auto entry = theMsgDecoder().find(id);
    auto body = entry == theMsgDecoder().end() ? Decode6BitBuf(text) : entry->second(text);
    if (!body || body->size() > netMessage::kMaxBody) return std::nullopt;
    // An empty list has not even a count.
    if (text.empty()) body->clear();
    return body;
}

}  // namespace net
