/*
 * Keeps a single process-wide cipher key that starts as the built-in value and is overwritten in
 * place by a successful load. Readers get a reference to that same storage, so a later load or
 * reset shows through references taken earlier.
 */
#include "tables/MobProtoKey.h"

#include "pack/KeyFile.h"

#include <cstdlib>

namespace
{
// A test value only: a deployment overrides it with its own key file.
constexpr CMobProtoKey::TKey kDefaultKey = {0x4D6F6250u, 0x726F746Fu, 0x54657374u, 0x4B657931u};

CMobProtoKey::TKey& Key()
{
    static CMobProtoKey::TKey key = kDefaultKey;
    return key;
}
} // namespace

const CMobProtoKey::TKey& CMobProtoKey::Get()
{
    return Key();
}

void CMobProtoKey::ResetToDefault()
{
    Key() = kDefaultKey;
}

bool CMobProtoKey::LoadFromText(const std::string& text, int* errorLine)
{
    return CKeyFile::ParseText(text, kKeyName, Key(), errorLine);
}

bool CMobProtoKey::LoadFromFile(const char* fileName)
{
    return CKeyFile::Read(fileName, kKeyName, Key(), "CMobProtoKey");
}

bool CMobProtoKey::LoadFromEnvironment()
{
    const char* fileName = std::getenv(kEnvironmentVariable);
    // An empty variable counts as unset, and neither is a failure.
    if (!fileName || !*fileName)
        return true;
    return LoadFromFile(fileName);
}
