/*
 * Turns a tree description into one flat run of bytes and saves it. BuildTreeFile feeds the fields
 * in a fixed order to a byte buffer whose put methods all end in one append, and WriteTreeFile
 * sends the finished buffer to disk. The bytes carry no field names or offsets, so the order and
 * width of the writes are the format.
 */
#include "TreeWriter.h"

#include <cstring>
#include <fstream>

namespace treewriter
{
namespace
{
class CByteWriter
{
public:
    // The argument's type sets the width: a uint8_t takes one byte, a float four, in the machine's
    // own byte order. Changing a field's type in the description therefore shifts everything after
    // it.
    template <typename T>
    void Put(T value)
    {
        Append(&value, sizeof(T));
    }

    void PutFloats(const float* values, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            Put(values[i]);
    }

    // A two-byte length, then the characters without a terminator: "bark.tga" takes 10 bytes.
    void PutString(const std::string& text)
    {
        Put(static_cast<uint16_t>(text.size()));
        Append(text.data(), text.size());
    }

    void PutStrings(const std::vector<std::string>& texts)
    {
        Put(static_cast<uint8_t>(texts.size()));
        for (const std::string& text : texts)
            PutString(text);
    }

    // Takes 13 floats whatever the vector holds, so what follows stays in place: 3 values are
    // followed by ten zeros, and values past the 13th are dropped.
    void PutMaterial(const TMaterial& material)
    {
        for (size_t i = 0; i < 13; ++i)
            Put(i < material.size() ? material[i] : 0.0f);
    }

    std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
    void Append(const void* bytes, size_t count)
    {
        // An empty source may give a null pointer, which memcpy must not get even for zero bytes.
        if (count != 0)
            std::memcpy(Grow(count), bytes, count);
    }
    // Adds count bytes and gives where they start. Kept out of line: inlined into a chain of
    // writes, GCC 12 at -O3 follows the vector's growth with the sizes it knows there and warns
    // of an overflow that cannot happen.
    [[gnu::noinline]] uint8_t* Grow(size_t count)
    {
        const size_t old = m_bytes.size();
        m_bytes.resize(old + count);
        // Taken after the resize, which may move the storage; the next growth can invalidate it.
        return m_bytes.data() + old;
    }

    std::vector<uint8_t> m_bytes;
};
} // namespace

std::vector<uint8_t> BuildTreeFile(const STreeDescription& tree)
{
    CByteWriter out;
    for (char c : {'L', 'T', 'R', 'E'})
        out.Put(c);
    out.Put(uint16_t(1));
    out.Put(uint16_t(0));
    out.PutFloats(tree.bounds, 6);
    out.PutMaterial(tree.branchMaterial);
    out.PutMaterial(tree.frondMaterial);
    out.PutMaterial(tree.leafMaterial);

    out.PutString(tree.branchTexture);
    out.PutStrings(tree.leafTextures);
    out.PutStrings(tree.frondTextures);
    out.PutString(tree.compositeTexture);
    out.PutString(tree.selfShadowTexture);

    out.Put(tree.trunkHeight);
    out.Put(tree.trunkRadius);
    out.Put(tree.trunkSegments);
    out.Put(tree.sides);
    out.Put(tree.branchCount);
    out.Put(tree.branchSegments);
    out.Put(tree.branchLength);
    out.Put(tree.branchRadius);
    out.Put(tree.branchStart);
    out.Put(tree.branchAngle);
    out.Put(tree.leafCount);
    out.Put(tree.leafSize);
    out.Put(tree.crownRadius);
    out.Put(tree.crownCentreZ);
    out.Put(tree.frondCount);
    out.Put(tree.frondLength);
    out.Put(tree.frondWidth);
    out.Put(tree.lodLevels);
    out.Put(tree.branchColor);
    out.Put(tree.frondColor);
    out.Put(tree.leafColor);
    out.Put(tree.branchAlpha);
    out.Put(tree.frondAlpha);
    out.Put(tree.leafAlpha);
    out.Put(tree.billboardAlpha);
    out.PutFloats(tree.leafRect, 4);
    out.PutFloats(tree.frondRect, 4);
    out.PutFloats(tree.billboardRect, 4);
    out.Put(tree.branchTextureLength);
    out.Put(uint8_t(tree.leafNormals ? 1 : 0));

    out.Put(static_cast<uint8_t>(tree.collisions.size()));
    for (const SCollisionObject& object : tree.collisions)
    {
        // The enum is one byte wide, so each object takes 25 bytes: the type and six floats.
        out.Put(object.type);
        out.PutFloats(object.position, 3);
        out.PutFloats(object.dimensions, 3);
    }
    // Bytes() gives a reference, so without the move the whole buffer would be copied.
    return std::move(out.Bytes());
}

bool WriteTreeFile(const STreeDescription& tree, const std::string& path)
{
    const std::vector<uint8_t> bytes = BuildTreeFile(tree);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
} // namespace treewriter
