/*
 * Seals secrets with libsodium's secretbox and keeps them as hexadecimal text in the settings. The
 * key lies in a file of its own, which storeSecret creates when needed and loadSecret only reads.
 * Both must initialise libsodium before they use it. Losing the key file makes the stored secrets
 * unreadable.
 */
#include "platform/secret_store.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/files.h"
#include "engine/io/resources.h"
#include "engine/io/settings.h"

// A stored secret is the hexadecimal form of a random nonce followed by the sealed text.
namespace platform {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;
using Bytes = std::vector<unsigned char>;

constexpr size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// The nonce takes 24 bytes and the authentication tag 16, so a secret of 10 bytes fills a box of
// 50 and is stored as 100 digits.
constexpr size_t kOverheadBytes = kNonceBytes + crypto_secretbox_MACBYTES;
constexpr unsigned kOwnerOnly = 0600;

std::string keyPath() {
    return engine::resources::writableFolder() + "secret.key";
}

std::optional<Key> readKey() {
    Key key{};
    const auto content = base::readFile(keyPath());
    // A file of the wrong length counts as no key. The next storeSecret then writes a new one, and
    // secrets sealed with the old key load as empty.
    if (!content || content->size() != key.size()) return std::nullopt;
    std::ranges::copy(*content, key.begin());
    return key;
}

std::optional<Key> readOrMakeKey() {
    if (const auto key = readKey()) return key;
    Key key{};
    crypto_secretbox_keygen(key.data());
    // The new key is used only once it is on disk, or the secret sealed with it could not be
    // opened after a restart.
    if (!base::writeFileAtomically(keyPath(), std::string(key.begin(), key.end()), kOwnerOnly))
        return std::nullopt;
    return key;
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

bool storeSecret(const std::string& key, std::string_view secret) {
    // sodium_init returns 1 when it has already run, so repeated calls pass this test.
    const auto installationKey = sodium_init() >= 0 ? readOrMakeKey() : std::nullopt;
    if (!installationKey) return false;

    Bytes box(kOverheadBytes + secret.size());
    // Each store draws a fresh nonce, since secretbox must not use one twice with the same key. It
    // need not be secret and is stored in front.
    randombytes_buf(box.data(), kNonceBytes);
    crypto_secretbox_easy(&box[kNonceBytes], bytesOf(secret), secret.size(), box.data(),
                          installationKey->data());
    // The extra character holds the terminating zero that sodium_bin2hex writes.
    std::vector<char> hex(box.size() * 2 + 1);
    engine::settings::setString(key, sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size()));
    return true;
}

std::string loadSecret(const std::string& key) {
    const auto installationKey = sodium_init() >= 0 ? readKey() : std::nullopt;
    const std::string hex = engine::settings::getString(key);
    Bytes box(hex.size() / 2);
    // Being longer than the overhead guarantees that a nonce, a tag and at least one sealed byte
    // are there for the calls below.
    if (!installationKey || box.size() <= kOverheadBytes) return "";

    Bytes secret(box.size() - kOverheadBytes);
    // With no end pointer given, sodium_hex2bin fails unless it consumes all the text. Opening
    // then checks the tag, so a changed digit or another key yields no text.
    if (sodium_hex2bin(box.data(), box.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0 ||
        crypto_secretbox_open_easy(secret.data(), &box[kNonceBytes], box.size() - kNonceBytes, box.data(),
                                   installationKey->data()) != 0) {
        return "";
    }
    return {secret.begin(), secret.end()};
}

}  // namespace platform
