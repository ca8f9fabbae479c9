/*
 * Turns a block of bytes into an STreeFile, or refuses it with one error text. ReadTreeFile drives
 * a CTreeReader through the fields in file order, from the header to the collision objects. Fields
 * carry no tags, so the order and width of the reads are the format itself, and moving one shifts
 * all that follow. A failure sticks: later reads give zeros or empty strings and leave the offset
 * alone, so the helpers can run on and the outcome is judged once at the end.
 */
#include "platform/speedtree/TreeFile.h"

#include <cmath>
#include <cstring>

namespace
{
// Reads little-endian values from a bounded block; after the first failure every read fails
// and the first reason is kept.
class CTreeReader
{
public:
    // A null block counts as empty, so the first field read fails as truncated and the pointer is
    // not followed.
    CTreeReader(const uint8_t* data, uint32_t size) : m_data(data), m_size(data ? size : 0) {}

    // An empty text stands for no failure, so the reasons passed to Fail must not be empty.
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    bool AtEnd() const { return m_offset == m_size; }

    void Fail(const std::string& reason)
    {
        if (m_error.empty())
            m_error = reason;
    }

    bool Bytes(void* out, uint32_t count)
    {
        if (Failed())
            return false;
        // Compares with what is left instead of adding count to the offset, since that sum could
        // wrap. The offset stays at or below the size, so the subtraction cannot wrap.
        if (m_size - m_offset < count)
        {
            Fail("truncated tree file");
            return false;
        }
        // Bytes are taken in the order they lie, which relies on a little-endian machine. Copying
        // also lets fields sit at unaligned offsets.
        std::memcpy(out, m_data + m_offset, count);
        m_offset += count;
        return true;
    }

    template <typename T>
    T Get()
    {
        T value{};
        Bytes(&value, sizeof(T));
        return value;
    }

    float Float(const char* what)
    {
        const float value = Get<float>();
        // Comparisons with NaN are false, so without this test a NaN would slip through the limits
        // in Ranged.
        if (!Failed() && !std::isfinite(value))
            Fail(std::string(what) + " is not a number");
        return value;
    }

    // A float within [low, high].
    float Ranged(const char* what, float low, float high)
    {
        const float value = Float(what);
        if (!Failed() && (value < low || value > high))
            Fail(std::string(what) + " out of range");
        return value;
    }

    uint32_t Count(const char* what, uint32_t low, uint32_t high, uint32_t bytes)
    {
        const uint32_t value = bytes == 1 ? Get<uint8_t>() : Get<uint16_t>();
        if (!Failed() && (value < low || value > high))
            Fail(std::string(what) + " out of range");
        return value;
    }

    std::string String(const char* what)
    {
        const uint16_t length = Get<uint16_t>();
        if (Failed())
            return {};
        // A 16-bit length can ask for up to 65535 bytes, so it is checked before the string is
        // allocated.
        if (length > STreeFile::kMaxNameLength)
        {
            Fail(std::string(what) + " name too long");
            return {};
        }
        std::string text(length, '\0');
        if (!Bytes(text.data(), length))
            return {};
        // A zero byte would end the name early wherever it is used as a C string.
        if (text.find('\0') != std::string::npos)
            Fail(std::string(what) + " name holds a zero byte");
        return text;
    }

    std::vector<std::string> Strings(const char* what)
    {
        const uint32_t count = Count(what, 0, STreeFile::kMaxTextureNames, 1);
        std::vector<std::string> texts;
        for (uint32_t i = 0; i < count && !Failed(); ++i)
            texts.push_back(String(what));
        return texts;
    }

private:
    const uint8_t* m_data;
    uint32_t m_size;
    uint32_t m_offset = 0;
    std::string m_error;
};

constexpr float kMaxUnits = 100000.0f;

void ReadTextures(CTreeReader& in, STreeFile& tree)
{
    tree.branchTexture = in.String("branch texture");
    tree.leafTextures = in.Strings("leaf texture");
    tree.frondTextures = in.Strings("frond texture");
    tree.compositeTexture = in.String("composite texture");
    tree.selfShadowTexture = in.String("self-shadow texture");
}

void ReadRect(CTreeReader& in, float rect[4], const char* what)
{
    for (int i = 0; i < 4; ++i)
        rect[i] = in.Ranged(what, -16.0f, 16.0f);
}

void ReadGeneration(CTreeReader& in, STreeFile& tree)
{
    tree.trunkHeight = in.Ranged("trunk height", 0.0f, kMaxUnits);
    // Ranged accepts its lower limit, so a height of exactly 0 needs this extra test. Trunk radius
    // and branch texture length are treated the same way.
    if (!in.Failed() && tree.trunkHeight <= 0.0f)
        in.Fail("trunk height out of range");
    tree.trunkRadius = in.Ranged("trunk radius", 0.0f, kMaxUnits);
    if (!in.Failed() && tree.trunkRadius <= 0.0f)
        in.Fail("trunk radius out of range");
    tree.trunkSegments = in.Count("trunk segments", 1, 32, 1);
    tree.sides = in.Count("sides", 3, 32, 1);
    tree.branchCount = in.Count("branch count", 0, 64, 1);
    tree.branchSegments = in.Count("branch segments", 1, 16, 1);
    tree.branchLength = in.Ranged("branch length", 0.0f, kMaxUnits);
    tree.branchRadius = in.Ranged("branch radius", 0.0f, kMaxUnits);
    // A tree without branches may store 0 here, so the test depends on the branch count read
    // above.
    if (!in.Failed() && tree.branchCount > 0 && tree.branchRadius <= 0.0f)
        in.Fail("branch radius out of range");
    tree.branchStart = in.Ranged("branch start", 0.0f, 1.0f);
    tree.branchAngle = in.Ranged("branch angle", 0.0f, 180.0f);
    tree.leafCount = in.Count("leaf count", 0, 4096, 2);
    tree.leafSize = in.Ranged("leaf size", 0.0f, kMaxUnits);
    tree.crownRadius = in.Ranged("crown radius", 0.0f, kMaxUnits);
    tree.crownCentreZ = in.Ranged("crown centre", -kMaxUnits, kMaxUnits);
    tree.frondCount = in.Count("frond count", 0, 64, 1);
    tree.frondLength = in.Ranged("frond length", 0.0f, kMaxUnits);
    tree.frondWidth = in.Ranged("frond width", 0.0f, kMaxUnits);
    tree.lodLevels = in.Count("level-of-detail count", 1, 8, 1);
    tree.branchColor = in.Get<uint32_t>();
    tree.frondColor = in.Get<uint32_t>();
    tree.leafColor = in.Get<uint32_t>();
    tree.branchAlpha = in.Ranged("branch alpha", 0.0f, 255.0f);
    tree.frondAlpha = in.Ranged("frond alpha", 0.0f, 255.0f);
    tree.leafAlpha = in.Ranged("leaf alpha", 0.0f, 255.0f);
    tree.billboardAlpha = in.Ranged("billboard alpha", 0.0f, 255.0f);
    ReadRect(in, tree.leafRect, "leaf rectangle");
    ReadRect(in, tree.frondRect, "frond rectangle");
    ReadRect(in, tree.billboardRect, "billboard rectangle");
    tree.branchTextureLength = in.Ranged("branch texture length", 0.0f, kMaxUnits);
    if (!in.Failed() && tree.branchTextureLength <= 0.0f)
        in.Fail("branch texture length out of range");
    tree.leafNormals = in.Count("leaf normals", 0, 1, 1) == 1;
}

void ReadCollisions(CTreeReader& in, STreeFile& tree)
{
    const uint32_t count = in.Count("collision object count", 0, STreeFile::kMaxCollisionObjects, 1);
    for (uint32_t i = 0; i < count && !in.Failed(); ++i)
    {
        STreeCollisionObject object;
        object.type = static_cast<int32_t>(in.Count("collision type", 0, 2, 1));
        for (float& p : object.position)
            p = in.Ranged("collision position", -kMaxUnits, kMaxUnits);
        // All three sizes are read for every type, even a sphere, so each object takes 25 bytes: 1
        // for the type and 12 each for position and size.
        for (float& d : object.dimensions)
            d = in.Ranged("collision size", 0.0f, kMaxUnits);
        tree.collisions.push_back(object);
    }
}
} // namespace

bool ReadTreeFile(const uint8_t* data, uint32_t size, STreeFile& tree, std::string& error)
{
    // Clears what the caller passed in, so lists from an earlier read do not grow. After a failure
    // the tree is only partly filled and must be dropped, as LoadTree does.
    tree = STreeFile{};
    CTreeReader in(data, size);
    char magic[4] = {};
    in.Bytes(magic, 4);
    if (!in.Failed() && std::memcmp(magic, "LTRE", 4) != 0)
        in.Fail("not a tree file");
    const uint16_t version = in.Get<uint16_t>();
    if (!in.Failed() && version != 1)
        in.Fail("unknown tree file version " + std::to_string(version));
    // The reserved field may hold any value, but it must be read to bring the offset to the bounds
    // at byte 8.
    in.Get<uint16_t>();
    for (float& b : tree.bounds)
        b = in.Ranged("bounding box", -kMaxUnits, kMaxUnits);
    // Equal limits pass, so a flat box is accepted.
    if (!in.Failed() &&
        (tree.bounds[0] > tree.bounds[3] || tree.bounds[1] > tree.bounds[4] || tree.bounds[2] > tree.bounds[5]))
        in.Fail("bounding box minimum above its maximum");
    for (auto& material : tree.materials)
        for (float& value : material)
            value = in.Ranged("material", -kMaxUnits, kMaxUnits);
    ReadTextures(in, tree);
    ReadGeneration(in, tree);
    ReadCollisions(in, tree);
    if (!in.Failed() && !in.AtEnd())
        in.Fail("data after the last collision object");
    // Empty on success, which also clears any text the caller had there.
    error = in.Error();
    return !in.Failed();
}
