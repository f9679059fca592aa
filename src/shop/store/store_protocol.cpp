/*
 * Decodes a page of store wares: parsePage cuts the body into length-prefixed records, parseItem
 * reads fixed offsets in each accepted one, and remainingOf turns the raw 16 bits of a limit into
 * a count.
 */
#include "shop/store/store_protocol.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/log.h"

namespace store {
namespace {

constexpr size_t kRecordSize = 280;
constexpr size_t kTagOffset = 206;
constexpr size_t kPriceOffset = 244;
constexpr size_t kLimitOffset = 252;
constexpr size_t kNameWidth = 10;
constexpr size_t kEndTimeWidth = 11;

StoreItem parseItem(std::string record) {
    record.resize(kRecordSize);  // A short record ends in zeros.
    base::ByteReader reader(record);
    StoreItem item;
    // The wire holds the type id plus one, so a sent 501 becomes 500 and a sent 0 becomes -1.
    item.itemId = static_cast<int>(reader.u32() - 1);
    item.shopTag = reader.seek(kTagOffset).i16();
    item.price = reader.seek(kPriceOffset).i32();
    item.limitType = reader.seek(kLimitOffset).i8();
    // Both texts end at a zero byte, whatever their length byte says.
    item.goodsName = reader.skip(1).text(kNameWidth);
    item.endTime = reader.skip(1).text(kEndTimeWidth);
    std::ranges::replace(item.endTime, '-', '.');
    item.remainNum = remainingOf(reader.i16());
    return item;
}

}  // namespace

int remainingOf(int32_t sent) {
    // The cast keeps the low 16 bits with their sign: 5 stays 5, while 65535 turns into -1 and so
    // into 0.
    return std::max<int>(static_cast<int16_t>(sent), 0);
}

std::vector<StoreItem> parsePage(std::string_view body) {
    base::ByteReader reader(body);
    std::vector<StoreItem> items;
    for (int left = reader.i16(); left > 0; --left) {
        const uint32_t length = reader.u32();
        base::logDebug("packLen:" + std::to_string(length));
        const std::string_view record = reader.bytes(length);
        // Checked before the record is copied, since the resize in parseItem would silently cut a
        // longer one. Wares already read are still returned.
        if (!reader.ok() || record.size() > kRecordSize) break;
        items.push_back(parseItem(std::string(record)));
    }
    return items;
}

}  // namespace store
