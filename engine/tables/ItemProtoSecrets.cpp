/*
 * Keeps one key for the whole process, starting from the built-in value and replaced by text, a
 * file or the environment. Each way of setting it marks the environment as read, so a key chosen
 * explicitly before the first GetKey is not overwritten by a later look there.
 */
#include "tables/ItemProtoSecrets.h"

#include "pack/KeyFile.h"

#include <cstdlib>

namespace
{
// Test value only: a deployment overrides it with its own key file.
constexpr CItemProtoSecrets::TKey kDefaultKey = {0x1A2B3C4Du, 0x5E6F7081u, 0x92A3B4C5u, 0xD6E7F809u};

struct SSecrets
{
    CItemProtoSecrets::TKey key = kDefaultKey;
    bool environmentRead = false;
};

SSecrets& Secrets()
{
    static SSecrets secrets;
    return secrets;
}
} // namespace

bool CItemProtoSecrets::ParseKeyText(const std::string& text, const char* keyName, TKey& key, int* errorLine)
{
    return CKeyFile::ParseText(text, keyName, key, errorLine);
}

bool CItemProtoSecrets::ReadKeyFile(const char* fileName, const char* keyName, TKey& key)
{
    return CKeyFile::Read(fileName, keyName, key, "CItemProtoSecrets");
}

const CItemProtoSecrets::TKey& CItemProtoSecrets::GetKey()
{
    // A failed environment read is not repeated: the flag is already set, and the previous key
    // stays in use.
    if (!Secrets().environmentRead)
        LoadFromEnvironment();
    return Secrets().key;
}

bool CItemProtoSecrets::LoadFromText(const std::string& text, int* errorLine)
{
    Secrets().environmentRead = true;
    return ParseKeyText(text, kKeyName, Secrets().key, errorLine);
}

bool CItemProtoSecrets::LoadFromFile(const char* fileName)
{
    Secrets().environmentRead = true;
    // Reads into a copy, so the key in use changes only once the whole file has been accepted.
    TKey key = Secrets().key;
    if (!ReadKeyFile(fileName, kKeyName, key))
        return false;
    Secrets().key = key;
    return true;
}

bool CItemProtoSecrets::LoadFromEnvironment()
{
    Secrets().environmentRead = true;
    const char* fileName = std::getenv(kEnvironmentVariable);
    if (!fileName || !*fileName)
        return true;
    return LoadFromFile(fileName);
}

void CItemProtoSecrets::ResetToDefaults()
{
    Secrets().key = kDefaultKey;
    Secrets().environmentRead = true;
}
