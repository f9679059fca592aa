/*
 * Unpacks message bodies into the player's records. A property body goes through splitProperties
 * first, and its two records then go to readPropertyNumbers and readPropertyText; map rules and
 * name text are parsed on their own. Numeric records are padded with zeros to a fixed size before
 * reading. The string views returned point into the caller's text, which must outlive them.
 */
#include "world/player/player_protocol.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"
#include "common/util/util.h"

namespace player_protocol {
namespace {

constexpr size_t kMaxPropertyRecord = 1024;
constexpr size_t kMaxPropertyText = 1023;
// Eleven 16-bit words, four signed and two unsigned 32-bit numbers: 22 + 16 + 8 = 46 bytes.
constexpr size_t kPropertyRecordSize = 46;
constexpr size_t kPropertyTextFields = 5;
constexpr size_t kMaxMapRulesBody = 511;
// The furthest byte read is at offset 64, so 65 bytes must be there.
constexpr size_t kMapRulesSize = 65;

}  // namespace

std::optional<PropertyRecords> splitProperties(std::string_view body) {
    if (!base::boundedText(body, kMaxTextBody, base::TextEnd::BodyEnd, base::EmptyBody::Allowed))
        return std::nullopt;
    base::ByteReader reader(body);
    // The body is a 16-bit word, which is passed over, then a 32-bit length with the numbers, then
    // optionally a 32-bit length with the text.
    reader.skip(sizeof(uint16_t));
    PropertyRecords records;
    records.numbers = reader.bytes(reader.u32());
    if (reader.remaining() > 0) records.text = reader.bytes(reader.u32());
    // One test after both reads also catches a length that runs past the body.
    if (!reader.ok() || records.numbers.size() > kMaxPropertyRecord ||
        records.text.size() > kMaxPropertyText) {
        return std::nullopt;
    }
    return records;
}

void readPropertyNumbers(std::string_view record, PlayerSample& sample) {
    const std::string bytes = base::padded(record, kPropertyRecordSize);
    base::ByteReader reader(bytes);
    // The list is in wire order: moving an entry shifts values into the wrong fields.
    for (int* word : {&sample.level, &sample.attr1Low, &sample.attr1High, &sample.attr2Low, &sample.attr2High,
                      &sample.attr3Low, &sample.attr3High, &sample.attr4Low, &sample.attr4High,
                      &sample.attr5Low, &sample.attr5High}) {
        *word = reader.u16();
    }
    for (int* number : {&sample.hp, &sample.mp, &sample.maxHp, &sample.maxMp}) *number = reader.i32();
    sample.exp = reader.u32();
    sample.maxExp = reader.u32();
}

bool readPropertyText(std::string_view text, PlayerSpecial& special) {
    const auto fields = util::splitNetString(text, "/", kPropertyTextFields);
    if (fields.size() < kPropertyTextFields) return false;
    // The cast keeps the low 16 bits as a signed number: 40000 becomes -25536.
    special.agility = static_cast<int16_t>(fields.number(0));
    special.accuracy = static_cast<int16_t>(fields.number(1));
    special.criticalRate = static_cast<int16_t>(fields.number(2));
    special.criticalDamage = std::max(fields.number(3), 0);
    special.fightPower = fields.number(4);
    return true;
}

std::optional<PlayerStrange> parseMapRules(std::string_view body) {
    if (!base::boundedText(body, kMaxMapRulesBody, base::TextEnd::BodyEnd, base::EmptyBody::Allowed))
        return std::nullopt;
    const std::string bytes = base::padded(body, kMapRulesSize);
    base::ByteReader reader(bytes);
    // The intervals travel signed; one below 0 is no wait at all, not a time to count back.
    return PlayerStrange{
        .skillIntervalMs = std::max<int>(reader.seek(5).i16(), 0),
        .attackIntervalMs = std::max<int>(reader.seek(7).i16(), 0),
        .forbidsPositionLinks = reader.seek(62).u8() != 0,
        .isActivityMap = reader.seek(64).u8() != 0,
    };
}

std::string_view guildOfNameText(std::string_view text) {
    // From "Ann\1,Wolves^x" the second token is "1,Wolves^x", cut at the caret to "1,Wolves" and
    // split into "1" and "Wolves". Without a caret the whole token is kept; a flag of "0" means no
    // guild.
    const auto field = base::tokens(text, "\\")[1];
    const auto flagAndName = base::split(field.substr(0, field.find('^')), ',', 2);
    return flagAndName[0] == "0" ? std::string_view() : flagAndName[1];
}

}  // namespace player_protocol
