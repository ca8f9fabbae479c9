// Writes the generated seed corpora of the fuzz targets whose seeds need our own writers (the
// pack and compressed-object encoders, the picture, movie, model and tree writers) into
// <corpus folder>/<target>/. Run by "scripts/fuzz.sh --seeds"; the output is committed.
// Seeds of enciphering harnesses are written in the deciphered form the harness takes.
#include "FuzzScratch.h"
#include "ModelWriter.h"
#include "TreeWriter.h"
#include "config/PythonSystem.h"
#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "pack/PackSecrets.h"
#include "pack/Xtea.h"
#include "platform/gfx/ImageFile.h"
#include "platform/movie/MovieDecoder.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using TBytes = std::vector<uint8_t>;

// Set once by main before the first seed function runs; Put builds every output path from it.
std::filesystem::path g_root;

// Writes one seed file, making the target's folder when needed. A file with the same name is
// replaced, so a second run refreshes the corpus, but seeds that are no longer generated stay on
// disk.
void Put(const std::string& target, const std::string& name, const TBytes& bytes)
{
    const std::filesystem::path folder = g_root / target;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies the characters byte for byte with no terminator, so bytes above 0x7F, as in the insult
// list, arrive unchanged.
TBytes Text(const std::string& text)
{
    return TBytes(text.begin(), text.end());
}

// Puts a selector byte before the payload. Harnesses with several modes read their first byte as
// the choice, so these numbers must stay in step with the harness that takes the seed.
TBytes Prefixed(uint8_t first, const TBytes& rest)
{
    TBytes bytes{first};
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// Reads a whole file as raw bytes; one that cannot be opened gives an empty vector.
TBytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Appends the lowest byte first whatever the host's byte order: 1000 becomes E8 03 00 00.
void PutLE32(TBytes& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Reverse of PutLE32. The caller must have four readable bytes. Each is widened to unsigned before
// the shift, so a top byte of 0x80 or more does not shift into a sign bit.
uint32_t LoadLE32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) | (uint32_t(bytes[2]) << 16) | (uint32_t(bytes[3]) << 24);
}

// The second sentence repeats the start of the first, which gives the compressor a match to
// encode.
const std::string kSampleText = "The quick brown fox jumps over the lazy dog. The quick brown fox jumps again.\n";

// A compressed object; with a key, sealed and then deciphered again: the form the enciphering
// harnesses take.
TBytes CompressedObject(const std::string& text, const uint32_t* key)
{
    LZObject object;
    // The choice rests on the pointer and not on the words behind it: any key array selects the
    // encrypted form, and only nullptr selects the plain one.
    const bool made = key ? CLZO::Instance().CompressEncryptedMemory(object, text.data(), uint32_t(text.size()), key)
                          : CLZO::Instance().CompressMemory(object, text.data(), uint32_t(text.size()));
    if (!made)
        return {};
    TBytes block(object.GetBuffer(), object.GetBuffer() + object.GetSize());
    if (key)
    {
        // The length of the enciphered region is read from offset 4 of the block, and the region
        // itself starts at offset 16. It is deciphered in place, so the 16 bytes before it stay as
        // the compressor wrote them.
        const uint32_t region = LoadLE32(block.data() + 4);
        XteaDecryptBuffer(block.data() + 16, block.data() + 16, key, region);
    }
    return block;
}

void CompressedObjectSeeds()
{
    static const uint32_t kSeedKey[4] = {0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    static const uint32_t kZeroKey[4] = {0, 0, 0, 0};
    Put("mcoz_decode", "plain", Prefixed(0, CompressedObject(kSampleText, nullptr)));
    Put("mcoz_decode", "plain-short", Prefixed(0, CompressedObject("ab", nullptr)));
    Put("mcoz_decode", "sealed", Prefixed(1, CompressedObject(kSampleText, kSeedKey)));
    Put("mcoz_decode", "sealed-zero-key", Prefixed(2, CompressedObject("zero key text", kZeroKey)));
    // Built like "plain-short" with only the first byte overwritten, so the rest of the object is
    // still well formed when the decoder meets the wrong start.
    TBytes badMagic = CompressedObject("ab", nullptr);
    badMagic[0] = 'X';
    Put("mcoz_decode", "bad-magic", Prefixed(0, badMagic));

    const std::string entry = "line one of a text entry\nline two\n" + kSampleText;
    // One text goes through all six selector values. Kinds 1 and 2 need a compressed object, and
    // kind 2 is sealed with the entry key from CPackSecrets; the others take the text itself,
    // which for enciphered kinds is the deciphered form.
    Put("pack_entry", "raw", Prefixed(0, Text(entry)));
    Put("pack_entry", "lzo1", Prefixed(1, CompressedObject(entry, nullptr)));
    Put("pack_entry", "lzo2", Prefixed(2, CompressedObject(entry, CPackSecrets::GetEntryKey().data())));
    Put("pack_entry", "panama", Prefixed(3, Text(entry)));
    Put("pack_entry", "hybrid4", Prefixed(4, Text(entry)));
    Put("pack_entry", "hybrid5", Prefixed(5, Text(entry)));
}

// Builds a half-transparent test picture, row by row, with red rising by 40 per column, green by
// 40 per row and blue as a checkerboard. Pixel (3, 2) is 0x807850FF. The steps fit their byte up
// to index 6 (240); in larger pictures they carry into the channel above. The picture needs at
// least two pixels, because index 1 is overwritten.
std::vector<uint32_t> Gradient(uint32_t width, uint32_t height)
{
    std::vector<uint32_t> argb;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            argb.push_back(0x80000000u | (x * 40) << 16 | (y * 40) << 8 | ((x + y) % 2 ? 0xFF : 0x00));
    // One opaque magenta pixel for the colour key.
    argb[1] = 0xFFFF00FFu;
    return argb;
}

void ImageSeeds()
{
    const std::vector<uint32_t> argb = Gradient(4, 3);
    const struct
    {
        const char* name;
        platform::EImageFileFormat format;
    } kFormats[] = {{"picture.png", platform::EImageFileFormat::Png},
                    {"picture.jpg", platform::EImageFileFormat::Jpeg},
                    {"picture.bmp", platform::EImageFileFormat::Bmp},
                    {"picture.tga", platform::EImageFileFormat::Tga}};
    for (const auto& format : kFormats)
    {
        const std::filesystem::path path = CFuzzScratch::Path(format.name);
        // The 4 and 3 must match the Gradient call above, because the writer gets a bare pointer.
        // The encoder writes to a path, so the picture goes through a scratch file and is read
        // back. A format that fails to save gives no seed.
        if (platform::SaveImageToFile(path.c_str(), format.format, argb.data(), 4, 3))
            Put("image_file", format.name, ReadFile(path));
    }
}

// Encodes three 16 by 16 frames, once silent and once with a sound track, and stores whichever
// files the encoder managed to write.
void MovieSeeds()
{
    std::vector<std::vector<uint32_t>> frames;
    for (uint32_t i = 0; i < 3; ++i)
    {
        std::vector<uint32_t> frame = Gradient(16, 16);
        // Each frame is 0x30 per channel brighter than the one before: a pixel of 0x80000000
        // becomes 0xFF000000, 0xFF303030 and 0xFF606060. The OR comes last, so the pixel is opaque
        // whatever the addition carried into the top byte.
        for (uint32_t& pixel : frame)
            pixel = 0xFF000000u | (pixel + i * 0x303030u);
        frames.push_back(frame);
    }
    platform::MovieAudio audio;
    audio.channels = 1;
    audio.sampleRate = 8000;
    // A sawtooth that repeats every 40 samples, 200 times a second at this rate. It runs from
    // -16000 to 39 * 800 - 16000 = 15200, inside the 16-bit range. The 2400 samples last 0.3
    // seconds.
    for (int i = 0; i < 2400; ++i)
        audio.samples.push_back(static_cast<int16_t>((i % 40) * 800 - 16000));
    const std::filesystem::path silent = CFuzzScratch::Path("silent.avi");
    const std::filesystem::path sound = CFuzzScratch::Path("sound.avi");
    if (platform::WriteMovie(silent.string(), 16, 16, 10, frames))
        Put("movie_file", "pictures", Prefixed(0, ReadFile(silent)));
    if (platform::WriteMovie(sound.string(), 16, 16, 10, frames, &audio))
    {
        // The same file is stored under both selector values, so the harness meets a movie that
        // has sound both when it reads the sound and when it skips it.
        Put("movie_file", "pictures-and-sound", Prefixed(1, ReadFile(sound)));
        Put("movie_file", "pictures-sound-skipped", Prefixed(0, ReadFile(sound)));
    }
}

void ModelSeeds()
{
    Put("graphic_thing", "skinned.gr2", modelwriter::WriteModel(modelwriter::MakeSkinnedModel("hero", "hero.dds")));
    Put("graphic_thing", "box.gr2", modelwriter::WriteModel(modelwriter::MakeBoxModel("crate", 10.0f, "crate.tga")));
    modelwriter::SScene motionOnly = modelwriter::MakeSkinnedModel("hero", "hero.dds");
    // The last node of the skinned model is the one that carries the mesh and the skin. It has to
    // go along with the meshes: AddNodes rejects a node whose mesh index is out of range, and
    // WriteModel would then return no bytes. The animation targets node 2, which stays.
    motionOnly.nodes.pop_back();
    motionOnly.meshes.clear();
    Put("graphic_thing", "motion.gr2", modelwriter::WriteModel(motionOnly));

    Put("tree_wrapper", "tree", Prefixed(0, treewriter::BuildTreeFile({})));
    // The selector's low bit becomes the wrapper's tree light setting, so this tree runs with it
    // on and the default tree above with it off. Two leaf textures and one collision shape of each
    // of two kinds take the loader past the default description.
    treewriter::STreeDescription lit;
    lit.leafTextures = {"leaf_a.tga", "leaf_b.tga"};
    lit.collisions.push_back({treewriter::kCollisionSphere, {10.0f, 0.0f, 700.0f}, {200.0f, 0.0f, 0.0f}});
    lit.collisions.push_back({treewriter::kCollisionBox, {0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 10.0f}});
    Put("tree_wrapper", "tree-lit-leaves", Prefixed(1, treewriter::BuildTreeFile(lit)));
}

// Builds a stream of eight little-endian words, 32 bytes: the version, six fixed words and the end
// word. The body is the same for every seed, so the seeds differ only in the words passed in and
// the selector.
TBytes ShaderStream(uint32_t version, uint32_t end)
{
    TBytes bytes;
    PutLE32(bytes, version);
    for (uint32_t word : {0x0200001Fu, 0x80000000u, 0x900F0000u, 0x00000001u, 0xC00F0000u, 0x90E40000u})
        PutLE32(bytes, word);
    PutLE32(bytes, end);
    return bytes;
}

void ShaderSeeds()
{
    Put("shader_stream", "vertex", Prefixed(0, ShaderStream(0xFFFE0300u, 0x0000FFFFu)));
    Put("shader_stream", "pixel", Prefixed(1, ShaderStream(0xFFFF0300u, 0x0000FFFFu)));
    // The end word differs from the valid one in its lowest bit, so a reader that looks for the
    // exact value does not find it here.
    Put("shader_stream", "pixel-bad-end", Prefixed(1, ShaderStream(0xFFFF0300u, 0x0000FFFEu)));
    // Only the selector byte: the stream after it is empty.
    Put("shader_stream", "vertex-empty", TBytes{0});
}

void KeyFileSeeds()
{
    // 32 hex digits, so 16 bytes. The selector in each seed below picks the reader that gets the
    // text.
    const std::string key = "00112233445566778899aabbccddeeff";
    // The wanted name comes last, after a comment, a blank line and another key, so the reader has
    // to get past all three.
    Put("key_files", "key-file", Prefixed(0, Text("# keys\n\nother_key = " + key + "\nfuzz_key = " + key + "\n")));
    // Four hex digits make only two bytes, too short for the 16-byte keys used in the other seeds.
    Put("key_files", "key-file-bad-line", Prefixed(0, Text("fuzz_key = 0011\n")));
    Put("key_files", "pack-secrets",
        Prefixed(1, Text("index_key = " + key +
                         "\nentry_key = ffeeddccbbaa99887766554433221100\n"
                         "unmask_multiplier = 1234abcd\n")));
    Put("key_files", "item-key", Prefixed(2, Text("item_proto_key = " + key + "\n")));
    Put("key_files", "mob-key", Prefixed(3, Text("mob_proto_key = " + key + "\n# comment\n")));
    Put("key_files", "key-file-on-disk", Prefixed(4, Text("fuzz_key = " + key + "\nindex_key = " + key + "\n")));
    // KEY is the sample key twice, 64 digits or 32 bytes; IV is 16 bytes and SUFFIX 15 characters.
    Put("key_files", "login-field",
        Prefixed(5, Text("[LOGIN_FIELD]\nKEY=" + key + key + "\nIV=" + key + "\nSUFFIX=abcdefghijklmno\n")));
}

// Writes five words for each window, 20 bytes, numbered so that a value tells where it belongs:
// 203 is value 3 of window 2.
void InterfaceStatusSeeds()
{
    TBytes whole;
    for (uint32_t window = 0; window < CPythonSystem::kWindowCount; ++window)
        for (uint32_t value = 0; value < 5; ++value)
            PutLE32(whole, window * 100 + value);
    Put("interface_status", "whole", whole);
    // 22 bytes cut the data two bytes into the second window, in the middle of a word. The copy
    // needs at least two windows to stay within the buffer.
    Put("interface_status", "short", TBytes(whole.begin(), whole.begin() + 22));
}

void TextListSeeds()
{
    // Mixes upper and lower case, two-byte characters, a blank line and a one-letter word.
    Put("insult_list", "words", Text("badword\nBadWord2\n\xB0\xA1\xB0\xA2\nhello\n\nx\n"));
    // Some lines leave out the last number, one names an unknown motion and the last has too few
    // fields, so one file covers both accepted and odd lines.
    Put("motion_list", "motions",
        Text("GENERAL WAIT wait.msa 50\nGENERAL WAIT1 wait.msa 50\nGENERAL RUN run.msa\n"
             "GENERAL FRONT_DAMAGE wait.msa 100\nGENERAL NORMAL_ATTACK wait.msa\nGENERAL DEAD wait.msa\n"
             "GENERAL UNKNOWN_MOTION wait.msa\nshort line\n"));
    Put("motion_list", "spawn", Text("GENERAL SPAWN wait.msa 100\nGENERAL WALK wait.msa\n"));
    // Includes 0 and 4294967295, the two ends of the 32-bit range, and a blank line.
    Put("reserved_crc", "ids", Text("1\n4294967295\n\n3632233996\n123456789\n0\n"));
    Put("pack_index_list", "pack-first", Text("PACK\nd:/quor vuva/\ndata\n*\nroot\n"));
    Put("pack_index_list", "file-first", Text("FILE\nd:/quor vuva/fuzz/\ndata\n"));
    Put("pack_index_list", "bad-first-line", Text("INDEX\nd:/quor vuva/\ndata\n"));
    // The fields are separated by tabs and the lines differ in shape: the first is all numbers,
    // the fourth has a number where the others have a kind and ends in an extra field, and one
    // quoted name holds a space.
    Put("minimap_points", "marks",
        Text("0\t1200\t3400\t20300\n1\tNPC\t500\t600\t\"Smith\"\n2\tWARP\t700\t800\t\"Gate 2\"\n"
             "3\t100\t200\t\"Unnamed\"\tx\n4\tMONSTER\t1\t2\t\"Wolf\"\n"));
}

void LocaleAddressSeeds()
{
    const std::string address = "127.0.0.1:13000|localhost:13001";
    TBytes plain;
    // The text's length goes first as four bytes and the characters follow without a terminator:
    // 31 characters make 35 bytes.
    PutLE32(plain, uint32_t(address.size()));
    plain.insert(plain.end(), address.begin(), address.end());
    Put("locale_address", "address", Prefixed(0, plain));
    TBytes tooLong;
    // Claims 1000 bytes while only 12 follow, so the reader has to check the length against what
    // is left.
    PutLE32(tooLong, 1000);
    tooLong.insert(tooLong.end(), 12, 'a');
    Put("locale_address", "length-too-large", Prefixed(0, tooLong));
    Put("locale_address", "not-whole-blocks", Prefixed(1, Text("short")));
}

// Builds one message: opcode, payload length, then the payload without a terminator. Frame(3,
// "ping") is 12 bytes, eight of them header.
TBytes Frame(uint32_t opcode, const std::string& payload)
{
    TBytes bytes;
    PutLE32(bytes, opcode);
    PutLE32(bytes, uint32_t(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

TBytes Join(std::initializer_list<TBytes> parts)
{
    TBytes bytes;
    for (const TBytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

void PresenceSeeds()
{
    const TBytes ready = Frame(1, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1,"user":{"id":"1"}}})");
    Put("presence_reply", "ready", ready);
    // Four messages stand back to back with nothing between them, so a reader can find the next
    // one only by the length in each header.
    Put("presence_reply", "ready-then-ping-and-close",
        Join({ready, Frame(1, R"({"cmd":"SET_ACTIVITY","nonce":"1","evt":null})"), Frame(3, "ping"),
              Frame(2, R"({"code":1000,"message":"bye"})")}));
    Put("presence_reply", "refused", Frame(2, R"({"code":4000,"message":"Invalid Client ID"})"));
    Put("presence_reply", "error-event", Frame(1, R"({"cmd":"DISPATCH","evt":"ERROR","data":{"code":4000}})"));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: fuzz_seeds <corpus folder>\n");
        return 2;
    }
    g_root = argv[1];
    // Not used by name here: CompressedObject reaches the compressor through CLZO::Instance().
    // Keep it ahead of CompressedObjectSeeds and alive until the seeds are written.
    CLZO lzo;
    CompressedObjectSeeds();
    ImageSeeds();
    MovieSeeds();
    ModelSeeds();
    ShaderSeeds();
    KeyFileSeeds();
    InterfaceStatusSeeds();
    TextListSeeds();
    LocaleAddressSeeds();
    PresenceSeeds();
    return 0;
}
