#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// Writes the container of the prototype tables the client reads: a FourCC ("MIPX" with version
// and stride, the older "MIPT" without, or the mob table's "MMPT"), the record count, the
// payload length, then the records back to back as one LZ object enciphered with the table's
// 16-byte key (four 32-bit words). Builds test fixtures and the sample data set.
class CProtoWriter
{
public:
    enum EFormat
    {
        FORMAT_ITEM,     // "MIPX", version 1, stride 212
        FORMAT_ITEM_OLD, // "MIPT", 212-byte records
        FORMAT_MOB,      // "MMPT", 307-byte records
    };

    static uint32_t GetStride(EFormat format);

    // Appends the whole file to out. records holds count * GetStride(format) bytes. False (out
    // unchanged) when the compressor fails; a CLZO object must exist.
    static bool Write(EFormat format, const void* records, uint32_t count, const uint32_t key[4],
                      std::vector<uint8_t>& out);
};

// protowriter <item|item-old|mob> <records file> <output file> [--key-file FILE]
// The records file holds whole records back to back. The key is the one named "item_proto_key"
// (item formats) or "mob_proto_key" (mob format) in the key file, or else the client's own
// setting for that table. Returns the process exit code.
int ProtoWriterMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
