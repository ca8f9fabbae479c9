/*
 * Provides vector and matrix maths, a matrix stack and two generated meshes. Most matrix work
 * copies the operands into GLM types, computes there and copies the result back, while the
 * projection matrices are filled in element by element. The maths functions finish reading their
 * inputs before they write the result, so the output may be the same object as an input. The
 * stack's transform calls build a matrix with these functions and pass it to MultMatrix. The
 * sphere and cylinder builders gather vertices and 16-bit indices in memory, then share one upload
 * step that creates the buffers and the mesh owning them.
 */
#include "platform/gfx/D3DX.h"

#define GLM_FORCE_DEPTH_ZERO_TO_ONE
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace
{
// Same memory, same transform: row-vector M is GLM's column-major M^T.
glm::mat4 ToGlm(const D3DMATRIX& m)
{
    glm::mat4 g;
    std::memcpy(glm::value_ptr(g), &m, sizeof(float) * 16);
    return g;
}

// Undoes ToGlm with the same plain copy of 16 floats. No transpose belongs here: adding one on
// only one side would turn each result into its transpose.
D3DXMATRIX FromGlm(const glm::mat4& g)
{
    D3DXMATRIX m;
    std::memcpy(&m.m[0][0], glm::value_ptr(g), sizeof(float) * 16);
    return m;
}

glm::vec3 ToGlm(const D3DVECTOR& v)
{
    return {v.x, v.y, v.z};
}
D3DXVECTOR3 FromGlm(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}
} // namespace

D3DXMATRIX::D3DXMATRIX(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
                       float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44)
    : D3DMATRIX{}
{
    const float v[16] = {m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44};
    std::memcpy(m, v, sizeof(v));
}

D3DXMATRIX D3DXMATRIX::operator*(const D3DXMATRIX& o) const
{
    D3DXMATRIX r;
    D3DXMatrixMultiply(&r, this, &o);
    return r;
}

D3DXMATRIX& D3DXMATRIX::operator*=(const D3DXMATRIX& o)
{
    *this = *this * o;
    return *this;
}

// Equal bit for bit, as the matrices were compared byte for byte (0 and -0 differ, a NaN equals
// itself).
bool D3DXMATRIX::operator==(const D3DXMATRIX& o) const
{
    using TBits = std::array<uint32_t, 16>;
    // The cast compiles only while m is exactly 16 packed 32-bit values.
    return std::bit_cast<TBits>(m) == std::bit_cast<TBits>(o.m);
}

float D3DXVec3Length(const D3DXVECTOR3* v)
{
    return std::sqrt(D3DXVec3LengthSq(v));
}
float D3DXVec3LengthSq(const D3DXVECTOR3* v)
{
    return v->x * v->x + v->y * v->y + v->z * v->z;
}
float D3DXVec3Dot(const D3DXVECTOR3* a, const D3DXVECTOR3* b)
{
    return a->x * b->x + a->y * b->y + a->z * b->z;
}

D3DXVECTOR3* D3DXVec3Cross(D3DXVECTOR3* out, const D3DXVECTOR3* a, const D3DXVECTOR3* b)
{
    *out = FromGlm(glm::cross(ToGlm(*a), ToGlm(*b)));
    return out;
}

D3DXVECTOR3* D3DXVec3Normalize(D3DXVECTOR3* out, const D3DXVECTOR3* v)
{
    // The comparison below is also false for a NaN length, so such a vector becomes zero instead
    // of spreading NaN. Example: (3, 0, 4) has length 5 and gives (0.6, 0, 0.8).
    const float len = D3DXVec3Length(v);
    *out = len > 0.0f ? *v / len : D3DXVECTOR3(0, 0, 0);
    return out;
}

D3DXVECTOR3* D3DXVec3TransformCoord(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m)
{
    // GLM sees the matrix transposed, so its matrix-times-column product equals the row-vector
    // product v * M. The 1 in the fourth component brings in the translation row.
    const glm::vec4 r = ToGlm(*m) * glm::vec4(v->x, v->y, v->z, 1.0f);
    // A w of exactly 0 is replaced by 1, which returns x, y and z undivided instead of infinities.
    const float w = r.w != 0.0f ? r.w : 1.0f;
    *out = D3DXVECTOR3(r.x / w, r.y / w, r.z / w);
    return out;
}

D3DXVECTOR3* D3DXVec3TransformNormal(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DXMATRIX* m)
{
    // The 0 in the fourth component drops the translation row. The result is not renormalised, so
    // a scale in the matrix changes its length.
    const glm::vec4 r = ToGlm(*m) * glm::vec4(v->x, v->y, v->z, 0.0f);
    *out = D3DXVECTOR3(r.x, r.y, r.z);
    return out;
}

D3DXVECTOR3* D3DXVec3Project(D3DXVECTOR3* out, const D3DXVECTOR3* v, const D3DVIEWPORT9* viewport,
                             const D3DXMATRIX* projection, const D3DXMATRIX* view, const D3DXMATRIX* world)
{
    // Each null matrix is skipped, which counts as identity. With a null viewport the result stays
    // in the coordinates left after the divide by w.
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    if (world)
        m = m * *world;
    if (view)
        m = m * *view;
    if (projection)
        m = m * *projection;
    D3DXVECTOR3 p;
    D3DXVec3TransformCoord(&p, v, &m);
    if (viewport)
    {
        // Maps -1..1 to the viewport's pixels. With X 0 and Width 800, p.x = 0.5 gives 1.5 * 800 *
        // 0.5 = 600. The y line subtracts instead, so with Y 0 and Height 600, p.y = 0.5 gives
        // 150, in the upper half.
        p.x = float(viewport->X) + (1.0f + p.x) * float(viewport->Width) * 0.5f;
        p.y = float(viewport->Y) + (1.0f - p.y) * float(viewport->Height) * 0.5f;
        p.z = viewport->MinZ + p.z * (viewport->MaxZ - viewport->MinZ);
    }
    *out = p;
    return out;
}

D3DXMATRIX* D3DXMatrixIdentity(D3DXMATRIX* out)
{
    *out = FromGlm(glm::mat4(1.0f));
    return out;
}

// The operands are swapped on purpose: GLM holds the transposes, and the transpose of A * B is B^T
// * A^T. Unswapped, b would be applied before a.
D3DXMATRIX* D3DXMatrixMultiply(D3DXMATRIX* out, const D3DXMATRIX* a, const D3DXMATRIX* b)
{
    *out = FromGlm(ToGlm(*b) * ToGlm(*a));
    return out;
}

D3DXMATRIX* D3DXMatrixTranspose(D3DXMATRIX* out, const D3DXMATRIX* m)
{
    *out = FromGlm(glm::transpose(ToGlm(*m)));
    return out;
}

D3DXMATRIX* D3DXMatrixInverse(D3DXMATRIX* out, float* determinant, const D3DXMATRIX* m)
{
    const glm::mat4 g = ToGlm(*m);
    // The determinant is reported even when the inverse is then refused. Only an exact zero or a
    // non-finite value is refused, so a nearly singular matrix still gets through and can yield
    // very large elements.
    const float det = glm::determinant(g);
    if (determinant)
        *determinant = det;
    if (det == 0.0f || !std::isfinite(det))
        return nullptr;
    *out = FromGlm(glm::inverse(g));
    return out;
}

D3DXMATRIX* D3DXMatrixTranslation(D3DXMATRIX* out, float x, float y, float z)
{
    *out = FromGlm(glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z)));
    return out;
}

D3DXMATRIX* D3DXMatrixScaling(D3DXMATRIX* out, float x, float y, float z)
{
    *out = FromGlm(glm::scale(glm::mat4(1.0f), glm::vec3(x, y, z)));
    return out;
}

// Positive angles follow the right-hand rule in all the axis rotations: here a quarter turn takes
// +y to +z, about y it takes +z to +x, and about z it takes +x to +y.
D3DXMATRIX* D3DXMatrixRotationX(D3DXMATRIX* out, float radians)
{
    *out = FromGlm(glm::rotate(glm::mat4(1.0f), radians, glm::vec3(1, 0, 0)));
    return out;
}

D3DXMATRIX* D3DXMatrixRotationY(D3DXMATRIX* out, float radians)
{
    *out = FromGlm(glm::rotate(glm::mat4(1.0f), radians, glm::vec3(0, 1, 0)));
    return out;
}

D3DXMATRIX* D3DXMatrixRotationZ(D3DXMATRIX* out, float radians)
{
    *out = FromGlm(glm::rotate(glm::mat4(1.0f), radians, glm::vec3(0, 0, 1)));
    return out;
}

D3DXMATRIX* D3DXMatrixRotationAxis(D3DXMATRIX* out, const D3DXVECTOR3* axis, float radians)
{
    glm::vec3 a = ToGlm(*axis);
    // Normalising a zero axis would divide by zero, so it yields no rotation. Other axes need not
    // have unit length.
    if (glm::length(a) == 0.0f)
        return D3DXMatrixIdentity(out);
    *out = FromGlm(glm::rotate(glm::mat4(1.0f), radians, glm::normalize(a)));
    return out;
}

// The product runs in the reverse of the parameter order because the leftmost matrix acts first on
// a row vector.
D3DXMATRIX* D3DXMatrixRotationYawPitchRoll(D3DXMATRIX* out, float yaw, float pitch, float roll)
{
    D3DXMATRIX rz, rx, ry;
    D3DXMatrixRotationZ(&rz, roll);
    D3DXMatrixRotationX(&rx, pitch);
    D3DXMatrixRotationY(&ry, yaw);
    *out = rz * rx * ry;
    return out;
}

// GLM's constructor takes w first, while D3DXQUATERNION keeps it last. The quaternion is not
// normalised here, so it must have unit length to give a pure rotation.
D3DXMATRIX* D3DXMatrixRotationQuaternion(D3DXMATRIX* out, const D3DXQUATERNION* q)
{
    *out = FromGlm(glm::mat4_cast(glm::quat(q->w, q->x, q->y, q->z)));
    return out;
}

// The eye moves to the origin and the viewing direction becomes -z. The eye must differ from the
// target, and up must not be parallel to the line between them, or a zero vector gets normalised.
D3DXMATRIX* D3DXMatrixLookAtRH(D3DXMATRIX* out, const D3DXVECTOR3* eye, const D3DXVECTOR3* at, const D3DXVECTOR3* up)
{
    *out = FromGlm(glm::lookAtRH(ToGlm(*eye), ToGlm(*at), ToGlm(*up)));
    return out;
}

D3DXMATRIX* D3DXMatrixPerspectiveFovRH(D3DXMATRIX* out, float fovY, float aspect, float zNear, float zFar)
{
    // fovY is the full vertical angle in radians, hence the half. The -1 in _34 makes w equal to
    // -z, since visible points have negative z. Depth runs from 0 at zNear to 1 at zFar: with 1
    // and 101, _33 and _43 are both -1.01, so z = -101 gives 102.01 - 1.01 = 101, and divided by w
    // = 101 that is 1.
    const float yScale = 1.0f / std::tan(fovY * 0.5f);
    *out = D3DXMATRIX();
    out->_11 = yScale / aspect;
    out->_22 = yScale;
    out->_33 = zFar / (zNear - zFar);
    out->_34 = -1.0f;
    out->_43 = zNear * zFar / (zNear - zFar);
    return out;
}

D3DXMATRIX* D3DXMatrixOrthoRH(D3DXMATRIX* out, float width, float height, float zNear, float zFar)
{
    *out = D3DXMATRIX();
    // Here w stays 1, so size doesn't depend on distance. Depth is linear: z = -zNear gives 0 and
    // z = -zFar gives 1.
    out->_11 = 2.0f / width;
    out->_22 = 2.0f / height;
    out->_33 = 1.0f / (zNear - zFar);
    out->_43 = zNear / (zNear - zFar);
    out->_44 = 1.0f;
    return out;
}

D3DXMATRIX* D3DXMatrixOrthoOffCenterRH(D3DXMATRIX* out, float left, float right, float bottom, float top, float zNear,
                                       float zFar)
{
    *out = D3DXMATRIX();
    // The scale fits the span to a width of 2 and _41 and _42 recentre it. With left 0 and right
    // 800, _11 is 0.0025 and _41 is -1, so x = 0 lands on -1 and x = 800 on 1. Passing bottom 600
    // and top 0 makes y grow downwards.
    out->_11 = 2.0f / (right - left);
    out->_22 = 2.0f / (top - bottom);
    out->_33 = 1.0f / (zNear - zFar);
    out->_41 = (left + right) / (left - right);
    out->_42 = (top + bottom) / (bottom - top);
    out->_43 = zNear / (zNear - zFar);
    out->_44 = 1.0f;
    return out;
}

D3DXMATRIX ID3DXMatrixStack::IdentityMatrix()
{
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    return m;
}

HRESULT ID3DXMatrixStack::Push()
{
    // Duplicates the top, so later changes affect the copy and Pop brings the saved matrix back.
    m_stack.push_back(m_stack.back());
    return D3D_OK;
}

HRESULT ID3DXMatrixStack::Pop()
{
    // The bottom entry stays: popping an empty stack is refused rather than leaving no top.
    if (m_stack.size() <= 1)
        return D3DERR_INVALIDCALL;
    m_stack.pop_back();
    return D3D_OK;
}

HRESULT ID3DXMatrixStack::LoadIdentity()
{
    // Replaces only the top; the entries saved beneath it are untouched.
    m_stack.back() = IdentityMatrix();
    return D3D_OK;
}

HRESULT ID3DXMatrixStack::LoadMatrix(const D3DXMATRIX* m)
{
    m_stack.back() = *m;
    return D3D_OK;
}

HRESULT ID3DXMatrixStack::MultMatrix(const D3DXMATRIX* m)
{
    m_stack.back() = m_stack.back() * *m;
    return D3D_OK;
}

HRESULT ID3DXMatrixStack::RotateAxis(const D3DXVECTOR3* axis, float radians)
{
    D3DXMATRIX r;
    D3DXMatrixRotationAxis(&r, axis, radians);
    return MultMatrix(&r);
}

HRESULT ID3DXMatrixStack::Translate(float x, float y, float z)
{
    D3DXMATRIX t;
    D3DXMatrixTranslation(&t, x, y, z);
    return MultMatrix(&t);
}

HRESULT ID3DXMatrixStack::Scale(float x, float y, float z)
{
    D3DXMATRIX s;
    D3DXMatrixScaling(&s, x, y, z);
    return MultMatrix(&s);
}

// The pointer refers to the vector's own storage. Push may reallocate that storage and Pop removes
// the entry, so fetch it again after either call.
D3DXMATRIX* ID3DXMatrixStack::GetTop()
{
    return &m_stack.back();
}

HRESULT D3DXCreateMatrixStack(uint32_t, ID3DXMatrixStack** out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = new ID3DXMatrixStack();
    return D3D_OK;
}

// Takes over one reference to each buffer without calling AddRef; the destructor gives both back.
// Neither pointer may be null, because the destructor uses them unchecked.
ID3DXMesh::ID3DXMesh(IDirect3DVertexBuffer9* vertices, IDirect3DIndexBuffer9* indices, uint32_t vertexCount,
                     uint32_t faceCount)
    : m_vertices(vertices), m_indices(indices), m_vertexCount(vertexCount), m_faceCount(faceCount)
{
}

ID3DXMesh::~ID3DXMesh()
{
    m_vertices->Release();
    m_indices->Release();
}

HRESULT ID3DXMesh::GetVertexBuffer(IDirect3DVertexBuffer9** out)
{
    // The added reference belongs to the caller, who must release it. The mesh keeps its own.
    m_vertices->AddRef();
    *out = m_vertices;
    return D3D_OK;
}

HRESULT ID3DXMesh::GetIndexBuffer(IDirect3DIndexBuffer9** out)
{
    m_indices->AddRef();
    *out = m_indices;
    return D3D_OK;
}

namespace
{
// Six packed floats, position before normal, must match the XYZ | NORMAL format passed at buffer
// creation, since the array is copied into the buffer as raw bytes.
struct MeshVertex
{
    float x, y, z, nx, ny, nz;
};

HRESULT UploadMesh(IDirect3DDevice9Ex* device, const std::vector<MeshVertex>& vertices,
                   const std::vector<uint16_t>& indices, ID3DXMesh** out)
{
    // Indices have 16 bits, and the builders narrow theirs before this check. Rejecting larger
    // meshes here keeps wrapped indices from ever reaching a buffer: a sphere of 255 slices and
    // 255 stacks has 256 * 256 = 65536 vertices and is refused.
    if (!device || !out || vertices.size() > 65535)
        return D3DERR_INVALIDCALL;
    const uint32_t vbSize = uint32_t(vertices.size() * sizeof(MeshVertex));
    const uint32_t ibSize = uint32_t(indices.size() * sizeof(uint16_t));
    IDirect3DVertexBuffer9* vb = nullptr;
    IDirect3DIndexBuffer9* ib = nullptr;
    if (FAILED(device->CreateVertexBuffer(vbSize, D3DUSAGE_WRITEONLY, D3DFVF_XYZ | D3DFVF_NORMAL, D3DPOOL_MANAGED, &vb,
                                          nullptr)))
        return E_FAIL;
    if (FAILED(device->CreateIndexBuffer(ibSize, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &ib, nullptr)))
    {
        // No mesh owns the vertex buffer yet, so it must be released here or it would leak.
        vb->Release();
        return E_FAIL;
    }
    void* data = nullptr;
    // An offset and size of 0 lock the whole buffer.
    if (SUCCEEDED(vb->Lock(0, 0, &data, 0)))
    {
        std::memcpy(data, vertices.data(), vbSize);
        vb->Unlock();
    }
    if (SUCCEEDED(ib->Lock(0, 0, &data, 0)))
    {
        std::memcpy(data, indices.data(), ibSize);
        ib->Unlock();
    }
    *out = new ID3DXMesh(vb, ib, uint32_t(vertices.size()), uint32_t(indices.size() / 3));
    return D3D_OK;
}
} // namespace

HRESULT D3DXCreateSphere(IDirect3DDevice9Ex* device, float radius, uint32_t slices, uint32_t stacks, ID3DXMesh** out,
                         void*)
{
    if (slices < 2 || stacks < 2)
        return D3DERR_INVALIDCALL;
    constexpr float pi = std::numbers::pi_v<float>;
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    for (uint32_t i = 0; i <= stacks; ++i)
    {
        // Runs from 0 at the +z pole to pi at the -z pole, so later rings lie lower.
        const float phi = pi * float(i) / float(stacks);
        // The inclusive bound repeats the first vertex of each ring at its end, so the last quad
        // needs no wrap-around. With 8 slices and 4 stacks that makes 9 * 5 = 45 vertices.
        for (uint32_t j = 0; j <= slices; ++j)
        {
            const float theta = 2.0f * pi * float(j) / float(slices);
            const float nx = std::sin(phi) * std::cos(theta), ny = std::sin(phi) * std::sin(theta), nz = std::cos(phi);
            vertices.push_back({nx * radius, ny * radius, nz * radius, nx, ny, nz});
        }
    }
    const uint32_t row = slices + 1;
    for (uint32_t i = 0; i < stacks; ++i)
        for (uint32_t j = 0; j < slices; ++j)
        {
            // Corners of one quad: a and b on the upper ring, c and d below them. With 8 slices, i
            // = 1 and j = 2 give 11, 12, 20 and 21. Both triangles run counter-clockwise seen from
            // outside. At the poles one triangle of each quad collapses to no area.
            const uint16_t a = uint16_t(i * row + j), b = uint16_t(a + 1), c = uint16_t(a + row), d = uint16_t(c + 1);
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    return UploadMesh(device, vertices, indices, out);
}

HRESULT D3DXCreateCylinder(IDirect3DDevice9Ex* device, float radius1, float radius2, float length, uint32_t slices,
                           uint32_t stacks, ID3DXMesh** out, void*)
{
    if (slices < 2 || stacks < 1)
        return D3DERR_INVALIDCALL;
    constexpr float pi = std::numbers::pi_v<float>;
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    const uint32_t row = slices + 1;
    for (uint32_t i = 0; i <= stacks; ++i)
    {
        // Goes from 0 to 1 along the axis and drives both height and radius. Length 10, radii 1
        // and 3 and two stacks give z = -5, 0, 5 with r = 1, 2, 3.
        const float f = float(i) / float(stacks);
        const float z = -length * 0.5f + length * f;
        const float r = radius1 + (radius2 - radius1) * f;
        for (uint32_t j = 0; j <= slices; ++j)
        {
            const float theta = 2.0f * pi * float(j) / float(slices);
            vertices.push_back({r * std::cos(theta), r * std::sin(theta), z, std::cos(theta), std::sin(theta), 0.0f});
        }
    }
    for (uint32_t i = 0; i < stacks; ++i)
        for (uint32_t j = 0; j < slices; ++j)
        {
            // Rings rise in z here, unlike the sphere's, so c and d lie above a and b. The index
            // order is therefore reversed to keep the triangles counter-clockwise from outside.
            const uint16_t a = uint16_t(i * row + j), b = uint16_t(a + 1), c = uint16_t(a + row), d = uint16_t(c + 1);
            indices.insert(indices.end(), {a, b, c, b, d, c});
        }
    // Caps: a centre vertex and a ring per end.
    for (int end = 0; end < 2; ++end)
    {
        const float z = end == 0 ? -length * 0.5f : length * 0.5f;
        const float r = end == 0 ? radius1 : radius2;
        const float nz = end == 0 ? -1.0f : 1.0f;
        // Must be read before the push below, so that it is the index of the centre vertex itself.
        // The ring then starts at centre + 1.
        const uint16_t centre = uint16_t(vertices.size());
        vertices.push_back({0, 0, z, 0, 0, nz});
        for (uint32_t j = 0; j <= slices; ++j)
        {
            const float theta = 2.0f * pi * float(j) / float(slices);
            // The rim positions repeat those of the side wall, but a vertex holds one normal, and
            // the cap needs its own along z for a hard edge.
            vertices.push_back({r * std::cos(theta), r * std::sin(theta), z, 0, 0, nz});
        }
        for (uint32_t j = 0; j < slices; ++j)
        {
            // The bottom cap is seen from below, where increasing angles run clockwise, so it
            // swaps a and b to face outwards like the top one.
            const uint16_t a = uint16_t(centre + 1 + j), b = uint16_t(a + 1);
            if (end == 0)
                indices.insert(indices.end(), {centre, b, a});
            else
                indices.insert(indices.end(), {centre, a, b});
        }
    }
    return UploadMesh(device, vertices, indices, out);
}
