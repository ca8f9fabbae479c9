/*
 * Encrypts short texts with AES-GCM under a key file of the user and returns them as base64; the
 * reverse way checks and decrypts them. The bytes under the base64 are the version, the nonce, the
 * encrypted text and the tag, and both directions must agree on this order. Protecting may create
 * the key file on first use, while unprotecting only reads it. Failures of the key, the random
 * source or the tag check come back as nullopt.
 */
#include "platform/protect/UserDataProtection.h"

#include "platform/file/LogLine.h"
#include "platform/file/PrivateFile.h"
#include "platform/net/SecureRandom.h"

#include <cryptopp/aes.h>
#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/gcm.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{
namespace
{
// 32 bytes select AES-256. This is also the exact size a key file must have.
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// The first byte of each sealed value; a text with another value there is refused before the key
// is read.
constexpr uint8_t kVersion = 1;
// Larger files are read only to be refused with a report.
constexpr std::size_t kMaxKeyFileSize = 4096;
// Bound into every value: a protected text of another program under the same key is refused.
constexpr std::string_view kContext = "sorel105 user data";

// The base64 length of the shortest protected value (the version, the nonce and the tag).
constexpr std::size_t kShortestProtectedText = (1 + kNonceSize + kTagSize + 2) / 3 * 4;

using TKey = std::array<uint8_t, kKeySize>;

// A key file fit to use: a regular file of the user, of the key's size. One readable by
// others is made private first (its values stay readable; the report says so).
std::optional<TKey> ReadKeyFile(const std::string& file, bool* missing)
{
    const std::optional<std::string> content = ReadPrivateFile(file, kMaxKeyFileSize, missing);
    if (!content)
        return std::nullopt;
    struct stat info
    {
    };
    if (::stat(file.c_str(), &info) != 0 || info.st_uid != ::getuid() || content->size() != kKeySize)
    {
        platform::LogLine("user data key %s is not a key of this user; saved secrets are not used\n", file.c_str());
        return std::nullopt;
    }
    // Masks the rights of group and others: 0644 & 077 is 044, so the file is made private, while
    // 0600 gives 0 and is left as it is.
    if ((info.st_mode & 077) != 0)
    {
        platform::LogLine("user data key %s was readable by others; made private\n", file.c_str());
        ::chmod(file.c_str(), 0600);
    }
    TKey key{};
    std::copy(content->begin(), content->end(), key.begin());
    return key;
}

// Creates the file exclusively, so of two clients starting together only one writes a key. Either
// way the key is then read back from the file, so both use what is stored there.
std::optional<TKey> MakeKeyFile(const std::string& file)
{
    TKey key{};
    // Without random bytes no file is written, so a weak key is never left on disk.
    if (!net::FillSecureRandom(key.data(), key.size()))
        return std::nullopt;
    // The path ends in "/protect.key", so a slash is always found.
    const std::size_t slash = file.rfind('/');
    const std::string_view bytes(reinterpret_cast<const char*>(key.data()), key.size());
    const bool created = CreatePrivateFolder(file.substr(0, slash)) && CreatePrivateFileExclusively(file, bytes);
    net::WipeMemory(key.data(), key.size());
    if (!created)
    {
        // Another client may have made it first: theirs is the key.
        bool missing = false;
        return ReadKeyFile(file, &missing);
    }
    bool missing = false;
    return ReadKeyFile(file, &missing);
}

std::optional<TKey> Key(bool create)
{
    const std::string file = UserProtectionKeyFile();
    if (file.empty())
        return std::nullopt;
    bool missing = false;
    if (std::optional<TKey> key = ReadKeyFile(file, &missing))
        return key;
    // Only a missing file leads to a new key. One that exists but is unfit is left alone, because
    // replacing it would make the values sealed with it unreadable for good.
    if (!missing || !create)
        return std::nullopt;
    return MakeKeyFile(file);
}

std::string Base64(std::string_view bytes)
{
    std::string text;
    {
        // The source pumps everything through the encoder into text as it is made.
        const CryptoPP::StringSource source(reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size(), true,
                                            new CryptoPP::Base64Encoder(new CryptoPP::StringSink(text), false));
    }
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    // Only the strict alphabet with its padding: the decoder would skip anything else.
    if (text.empty() || text.size() % 4 != 0)
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        // Accepts '=' only as the last character, or as the one before it when the last is '='
        // too: "QQ==" passes, "QQ=Q" and "Q=Q=" do not. The size is at least 4 here, so size - 2
        // cannot wrap.
        const bool padding = c == '=' && i >= text.size() - 2 && (i == text.size() - 1 || text.back() == '=');
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/' && !padding)
            return std::nullopt;
    }
    std::string bytes;
    {
        const CryptoPP::StringSource source(std::string(text), true,
                                            new CryptoPP::Base64Decoder(new CryptoPP::StringSink(bytes)));
    }
    return bytes;
}
} // namespace

std::string UserProtectionKeyFile()
{
    const std::string folder = UserConfigFolder();
    // An empty result means there is no place for a key; Key then returns nullopt.
    return folder.empty() ? folder : folder + "/protect.key";
}

std::optional<std::string> ProtectUserData(std::string_view plain)
{
    std::optional<TKey> key = Key(true);
    if (!key)
        return std::nullopt;
    // A fresh nonce for each value: repeating one under the same key breaks GCM. It also makes the
    // same text come out different each time.
    std::array<uint8_t, kNonceSize> nonce{};
    if (!net::FillSecureRandom(nonce.data(), nonce.size()))
        return std::nullopt;
    CryptoPP::GCM<CryptoPP::AES>::Encryption cipher;
    cipher.SetKeyWithIV(key->data(), key->size(), nonce.data(), nonce.size());
    // The cipher has its own expanded key by now, so this copy can be erased.
    net::WipeMemory(key->data(), key->size());
    std::string sealed(1, char(kVersion));
    sealed.append(reinterpret_cast<const char*>(nonce.data()), nonce.size());
    // The filter appends to sealed, behind the version and nonce, first the encrypted text and
    // then the tag. A plain text of 5 bytes gives 1 + 12 + 5 + 16 = 34 bytes, or 48 characters of
    // base64.
    CryptoPP::AuthenticatedEncryptionFilter filter(cipher, new CryptoPP::StringSink(sealed), false, int(kTagSize));
    // The context is authenticated but not stored. GCM needs it complete before the first byte of
    // the text, so its channel is ended first.
    filter.ChannelPut(CryptoPP::AAD_CHANNEL, reinterpret_cast<const CryptoPP::byte*>(kContext.data()), kContext.size());
    filter.ChannelMessageEnd(CryptoPP::AAD_CHANNEL);
    filter.ChannelPut(CryptoPP::DEFAULT_CHANNEL, reinterpret_cast<const CryptoPP::byte*>(plain.data()), plain.size());
    filter.ChannelMessageEnd(CryptoPP::DEFAULT_CHANNEL);
    return Base64(sealed);
}

std::optional<std::string> UnprotectUserData(std::string_view text)
{
    const std::optional<std::string> sealed = FromBase64(text);
    // The length test comes first: it keeps the access to byte 0 valid and the subtraction for
    // cipherSize from going below zero.
    if (!sealed || sealed->size() < 1 + kNonceSize + kTagSize || uint8_t((*sealed)[0]) != kVersion)
        return std::nullopt;
    // No key is created here, as a new one could not open an existing value.
    std::optional<TKey> key = Key(false);
    if (!key)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const CryptoPP::byte*>(sealed->data());
    CryptoPP::GCM<CryptoPP::AES>::Decryption cipher;
    cipher.SetKeyWithIV(key->data(), key->size(), bytes + 1, kNonceSize);
    net::WipeMemory(key->data(), key->size());
    const std::size_t cipherSize = sealed->size() - 1 - kNonceSize - kTagSize;
    std::string plain;
    // The tag is expected behind the encrypted text, as ProtectUserData wrote it. A tag that does
    // not match raises an exception, which is turned into nullopt below.
    CryptoPP::AuthenticatedDecryptionFilter filter(cipher, new CryptoPP::StringSink(plain),
                                                   CryptoPP::AuthenticatedDecryptionFilter::MAC_AT_END |
                                                       CryptoPP::AuthenticatedDecryptionFilter::THROW_EXCEPTION,
                                                   int(kTagSize));
    try
    {
        filter.ChannelPut(CryptoPP::AAD_CHANNEL, reinterpret_cast<const CryptoPP::byte*>(kContext.data()),
                          kContext.size());
        filter.ChannelMessageEnd(CryptoPP::AAD_CHANNEL);
        // The encrypted text and its tag lie next to each other and go in together; for the 34
        // bytes of a 5-byte text that is 5 + 16.
        filter.ChannelPut(CryptoPP::DEFAULT_CHANNEL, bytes + 1 + kNonceSize, cipherSize + kTagSize);
        filter.ChannelMessageEnd(CryptoPP::DEFAULT_CHANNEL);
    }
    catch (const CryptoPP::Exception&)
    {
        // Decrypted bytes may already be in plain, but they are dropped: nothing is returned
        // unless the tag matched.
        return std::nullopt;
    }
    return plain;
}

bool HasProtectedForm(std::string_view text)
{
    // The bound is 40 characters: 1 + 12 + 16 = 29 bytes need (29 + 2) / 3 = 10 groups of 4. A
    // shorter text cannot hold even an empty protected value.
    return text.size() >= kShortestProtectedText;
}
} // namespace platform
