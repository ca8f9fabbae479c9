/*
 * Turns the bytes of a model's attribute file into a list of collision shapes and a list of height
 * triangles. The layout is the signature, the two record counts, all shape records, then all
 * height records, and one reader walks it strictly in that order. OnLoad checks the counts before
 * it allocates, fills local lists through the two record functions, and replaces the members only
 * when every record was read. The largest vertex coordinate is kept as a radius along the way.
 */
#include "model/AttributeData.h"

#include "base/LogFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The text and its terminating zero.
constexpr char kSignature[] = "AttributeData";
constexpr std::size_t kSignatureSize = sizeof(kSignature);
// The length is part of the file layout: 13 letters plus the zero. Another text length would shift
// every field that follows.
static_assert(kSignatureSize == 14);
// type, name, position and quaternion; the dimension floats come on top.
constexpr std::size_t kShapeRecordFixedSize = 4 + 32 + 12 + 16;
// name and vertex count.
constexpr std::size_t kHeightRecordFixedSize = 32 + 4;
constexpr float kRadiusMargin = 50.0f;

// Number of dimension floats a shape record of this type carries in the file.
uint32_t DimensionCount(uint32_t type)
{
    switch (type)
    {
    case COLLISION_SHAPE_SPHERE: return 1;
    case COLLISION_SHAPE_PLANE:
    case COLLISION_SHAPE_CYLINDER: return 2;
    case COLLISION_SHAPE_BOX:
    case COLLISION_SHAPE_AABB:
    case COLLISION_SHAPE_OBB: return 3;
    // An unknown type carries no dimension floats, so its record is read as the 64 fixed bytes and
    // accepted.
    default: return 0;
    }
}

// Reads little-endian fields in order and refuses to step past the end.
class CByteReader
{
public:
    CByteReader(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::size_t Remaining() const { return m_size - m_offset; }

    bool Read(void* out, std::size_t size)
    {
        // Comparing with what is left, not adding size to the offset, cannot overflow. A refused
        // read leaves the position where it was.
        if (size > Remaining())
            return false;
        // Reached with no dimensions or no vertices; an empty vector may hand in a null pointer,
        // which memcpy must not get.
        if (size == 0)
            return true;
        std::memcpy(out, m_data + m_offset, size);
        m_offset += size;
        return true;
    }

    bool ReadU32(uint32_t& value) { return Read(&value, sizeof(value)); }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

bool ReadShapeRecord(CByteReader& reader, SCollisionShapeRecord& record)
{
    if (!reader.ReadU32(record.type) || !reader.Read(record.name, sizeof(record.name)) ||
        !reader.Read(record.position, sizeof(record.position)))
        return false;
    // The dimensions lie between position and rotation, so the type decides where the rotation
    // starts: a sphere record takes 68 bytes, a box record 76.
    const uint32_t dimensions = DimensionCount(record.type);
    return reader.Read(record.dimensions, dimensions * sizeof(float)) &&
           reader.Read(record.rotation, sizeof(record.rotation));
}

bool ReadHeightRecord(CByteReader& reader, CAttributeData::THeightData& record)
{
    uint32_t vertexCount = 0;
    if (!reader.Read(record.name, sizeof(record.name)) || !reader.ReadU32(vertexCount))
        return false;
    // The count comes from the file: it must fit in what is left before anything is allocated.
    if (vertexCount > reader.Remaining() / sizeof(D3DXVECTOR3))
        return false;
    record.vertices.resize(vertexCount);
    return reader.Read(record.vertices.data(), vertexCount * sizeof(D3DXVECTOR3));
}
} // namespace

CAttributeData::CAttributeData(const char* fileName) : CResource(fileName) {}

uint32_t CAttributeData::Type()
{
    static const uint32_t type = StringToType("CAttributeData");
    return type;
}

bool CAttributeData::GetHeightDataPointer(uint32_t index, const THeightData** data) const
{
    if (index >= m_heightData.size())
        return false;
    *data = &m_heightData[index];
    return true;
}

uint32_t CAttributeData::AddCollisionData(const SCollisionShapeRecord& record)
{
    m_collisionData.push_back(record);
    // The new record's index is the result minus 1. Growing the list can move it, so references to
    // older records do not survive this call.
    return static_cast<uint32_t>(m_collisionData.size());
}

void CAttributeData::OnSelfDestruct()
{
    // Attribute data is small: it is cleared at once instead of waiting in the deleting map.
    Clear();
}

bool CAttributeData::OnLoad(uint32_t size, const void* data)
{
    // Empty input counts as success and leaves both lists as they are.
    if (!data || size == 0)
        return true;
    CByteReader reader(static_cast<const uint8_t*>(data), size);
    char signature[kSignatureSize] = {};
    if (!reader.Read(signature, sizeof(signature)) || std::memcmp(signature, kSignature, sizeof(signature)) != 0)
    {
        TraceError("CAttributeData::OnLoad(%s) - not an attribute file", GetFileName());
        return false;
    }
    uint32_t shapeCount = 0;
    uint32_t heightCount = 0;
    // Each count is tested alone against the smallest record size: 640 bytes left allow 10 shapes
    // or 17 height records. Passing does not prove that both lists fit, so the record readers
    // still check each field.
    if (!reader.ReadU32(shapeCount) || !reader.ReadU32(heightCount) ||
        shapeCount > reader.Remaining() / kShapeRecordFixedSize ||
        heightCount > reader.Remaining() / kHeightRecordFixedSize)
    {
        TraceError("CAttributeData::OnLoad(%s) - record counts exceed the file", GetFileName());
        return false;
    }

    // Parsed aside and swapped in whole, so a damaged file leaves the loaded data as it was.
    std::vector<SCollisionShapeRecord> shapes(shapeCount);
    for (SCollisionShapeRecord& shape : shapes)
    {
        if (!ReadShapeRecord(reader, shape))
        {
            TraceError("CAttributeData::OnLoad(%s) - the file ends inside a collision record", GetFileName());
            return false;
        }
    }
    std::vector<THeightData> heights(heightCount);
    for (THeightData& height : heights)
    {
        if (!ReadHeightRecord(reader, height))
        {
            TraceError("CAttributeData::OnLoad(%s) - the file ends inside a height record", GetFileName());
            return false;
        }
    }

    m_collisionData = std::move(shapes);
    m_heightData = std::move(heights);
    // The maximum starts from the earlier radius, so it only grows. A vertex (120, -300, 10)
    // raises it to at least 350.
    for (const THeightData& height : m_heightData)
        for (const D3DXVECTOR3& v : height.vertices)
            m_maxRadius = std::max({m_maxRadius, std::fabs(v.x) + kRadiusMargin, std::fabs(v.y) + kRadiusMargin,
                                    std::fabs(v.z) + kRadiusMargin});
    return true;
}

void CAttributeData::OnClear()
{
    m_collisionData.clear();
    m_heightData.clear();
}

bool CAttributeData::OnIsEmpty() const
{
    // A file with both counts at zero loads successfully and still reports empty here.
    return m_collisionData.empty() && m_heightData.empty();
}

bool CAttributeData::OnIsType(uint32_t type) const
{
    return type == Type() || CResource::OnIsType(type);
}
