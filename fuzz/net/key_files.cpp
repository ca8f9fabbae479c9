// Reads arbitrary text as the key files the client trusts: the first byte picks the reader (the
// shared key-file parser, the pack secrets, the item and mob table keys, the login-field cipher
// settings), the rest is the file. A key that loads is used once and the defaults come back,
// so one input never changes what the next one sees.
#include "FuzzScratch.h"
#include "net/AccountConnector.h"
#include "pack/KeyFile.h"
#include "pack/PackSecrets.h"
#include "tables/ItemProtoSecrets.h"
#include "tables/MobProtoKey.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The refusals' log lines go nowhere; sanitizer reports keep the real standard error.
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    volatile uint32_t sink = 0;
    int errorLine = 0;
    switch (data[0] % 6)
    {
    case 0: {
        CKeyFile::TKey key{};
        if (CKeyFile::ParseText(text, "fuzz_key", key, &errorLine))
            sink = key[0] ^ key[3];
        break;
    }
    case 1:
        if (CPackSecrets::LoadFromText(text, &errorLine))
            sink =
                CPackSecrets::GetIndexKey()[0] ^ CPackSecrets::GetEntryKey()[1] ^ CPackSecrets::GetUnmaskMultiplier();
        CPackSecrets::ResetToDefaults();
        break;
    case 2:
        if (CItemProtoSecrets::LoadFromText(text, &errorLine))
            sink = CItemProtoSecrets::GetKey()[2];
        CItemProtoSecrets::ResetToDefaults();
        break;
    case 3:
        if (CMobProtoKey::LoadFromText(text, &errorLine))
            sink = CMobProtoKey::Get()[1];
        CMobProtoKey::ResetToDefault();
        break;
    case 4: {
        // The file readers: the same text through the disk path every key file takes.
        const std::string path = CFuzzScratch::Write("keys.txt", data + 1, size - 1);
        CKeyFile::TKey key{};
        if (CKeyFile::Read(path.c_str(), "fuzz_key", key, "fuzz"))
            sink = key[1];
        if (CPackSecrets::LoadFromFile(path.c_str()))
            CPackSecrets::ResetToDefaults();
        break;
    }
    default: {
        const std::string path = CFuzzScratch::Write("login_field.cfg", data + 1, size - 1);
        if (CAccountConnector::LoadLoginFieldCipher(path.c_str()))
            sink = static_cast<uint32_t>(CAccountConnector::EncryptLoginField("fuzz").size());
        CAccountConnector::ClearLoginFieldCipher();
        break;
    }
    }
    (void)sink;
    return 0;
}
