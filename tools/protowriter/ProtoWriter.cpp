/*
 * Turns a file of raw prototype records into the table container. ProtoWriterMain sorts the
 * arguments, picks the key, checks that the input holds whole records and makes sure a compressor
 * exists; CProtoWriter::Write then builds the container in memory. The output file is opened only
 * after all of that has succeeded, so a refused input leaves an existing file as it was. Exit code
 * 2 means wrong usage, 1 any later failure.
 */
#include "ProtoWriter.h"

#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "platform/file/WholeFile.h"
#include "tables/ItemProtoSecrets.h"
#include "tables/MobProtoKey.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>

namespace
{
constexpr const char* kUsage =
    "usage: protowriter <item|item-old|mob> <records file> <output file> [--key-file FILE]\n";

// Shifting writes the low byte first whatever the machine's own byte order: 307 becomes 51, 1, 0,
// 0.
void AppendLE32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Copies four characters without the string's closing zero.
void AppendFourCC(std::vector<uint8_t>& out, const char* fourCC)
{
    out.insert(out.end(), fourCC, fourCC + 4);
}

// Leaves format untouched when the name is unknown.
bool ParseFormat(const std::string& name, CProtoWriter::EFormat& format)
{
    if (name == "item")
        format = CProtoWriter::FORMAT_ITEM;
    else if (name == "item-old")
        format = CProtoWriter::FORMAT_ITEM_OLD;
    else if (name == "mob")
        format = CProtoWriter::FORMAT_MOB;
    else
        return false;
    return true;
}

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    const platform::WholeFile file = platform::WholeFile::Read(path);
    if (!file.IsRead())
        return false;
    bytes.assign(file.Bytes().begin(), file.Bytes().end());
    return true;
}
} // namespace

uint32_t CProtoWriter::GetStride(EFormat format)
{
    return format == FORMAT_MOB ? 307 : 212;
}

bool CProtoWriter::Write(EFormat format, const void* records, uint32_t count, const uint32_t key[4],
                         std::vector<uint8_t>& out)
{
    LZObject object;
    // The product must fit 32 bits. ProtoWriterMain checks this beforehand, which allows at most
    // 20259279 records of 212 bytes; other callers have to keep to it themselves.
    const uint32_t size = count * GetStride(format);
    // Runs before anything is appended, which is what keeps out unchanged on failure.
    if (!CLZO::Instance().CompressEncryptedMemory(object, records, size, key))
        return false;

    switch (format)
    {
    // Only this format names its version and stride, so its payload starts at byte 20; in the
    // other two it starts at byte 12.
    case FORMAT_ITEM:
        AppendFourCC(out, "MIPX");
        AppendLE32(out, 1);
        AppendLE32(out, GetStride(format));
        break;
    case FORMAT_ITEM_OLD: AppendFourCC(out, "MIPT"); break;
    case FORMAT_MOB: AppendFourCC(out, "MMPT"); break;
    }
    AppendLE32(out, count);
    AppendLE32(out, object.GetSize());
    out.insert(out.end(), object.GetBuffer(), object.GetBuffer() + object.GetSize());
    return true;
}

int ProtoWriterMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CProtoWriter::EFormat format = CProtoWriter::FORMAT_ITEM;
    std::string keyFile;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        // The option may stand anywhere among the arguments. Without a value after it, it counts
        // as a positional argument, so "item a b --key-file" has four of them and gets the usage
        // text.
        if (args[i] == "--key-file" && i + 1 < args.size())
            keyFile = args[++i];
        else
            positional.push_back(args[i]);
    }
    if (positional.size() != 3 || !ParseFormat(positional[0], format))
    {
        err << kUsage;
        return 2;
    }

    const bool mob = format == CProtoWriter::FORMAT_MOB;
    CItemProtoSecrets::TKey key = mob ? CMobProtoKey::Get() : CItemProtoSecrets::GetKey();
    const char* keyName = mob ? "mob_proto_key" : CItemProtoSecrets::kKeyName;
    // The built-in key is only the starting value. Once a key file is named, a missing or invalid
    // entry is an error and the built-in key is not used in its place.
    if (!keyFile.empty() && !CItemProtoSecrets::ReadKeyFile(keyFile.c_str(), keyName, key))
    {
        err << "protowriter: no valid " << keyName << " in " << keyFile << "\n";
        return 1;
    }

    std::vector<uint8_t> records;
    if (!ReadBytes(positional[1], records))
    {
        err << "protowriter: cannot read " << positional[1] << "\n";
        return 1;
    }
    const uint32_t stride = CProtoWriter::GetStride(format);
    // For item records, 424 bytes are two records and 300 bytes are refused. An empty file passes
    // with a count of 0.
    if (records.size() % stride != 0 || records.size() / stride > UINT32_MAX / stride)
    {
        err << "protowriter: " << positional[1] << " does not hold whole records of " << stride << " bytes\n";
        return 1;
    }

    // Write needs the one CLZO instance. It is created here only if the caller has none, and it
    // lives until this function returns.
    std::optional<CLZO> lzo;
    if (!CLZO::InstancePtr())
        lzo.emplace();
    std::vector<uint8_t> file;
    const auto count = static_cast<uint32_t>(records.size() / stride);
    if (!CProtoWriter::Write(format, records.data(), count, key.data(), file))
    {
        err << "protowriter: compressing the records failed\n";
        return 1;
    }
    std::ofstream output(positional[2], std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // One check covers both a file that could not be opened and a failed write, since writing to
    // an unopened stream fails as well.
    if (!output)
    {
        err << "protowriter: cannot write " << positional[2] << "\n";
        return 1;
    }
    out << "protowriter: " << count << " records written to " << positional[2] << "\n";
    return 0;
}
