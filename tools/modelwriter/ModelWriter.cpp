/*
 * Turns a scene description into the bytes of a binary glTF 2.0 file and builds two small sample
 * scenes, a box and a skinned, animated column. WriteModel passes one CBuilder through materials,
 * nodes and animations; the nodes pull in their meshes and skins, and tinygltf then serialises the
 * document. Numeric data goes into a single buffer and is referred to by accessor index. Materials
 * and nodes keep their scene order, so their scene indices are also their file indices. An
 * out-of-range reference caught on the way stops the build, and the caller gets an empty result.
 */
#include "ModelWriter.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace modelwriter
{
namespace
{
// Owns the document while it is being built. The add methods return the index of the new accessor,
// which the callers store in attributes, skins and samplers.
class CBuilder
{
public:
    // Appends raw data to the one buffer (4-byte aligned) and makes a view and an accessor.
    int Add(const void* data, size_t bytes, int componentType, int type, size_t count, int target)
    {
        std::vector<unsigned char>& buffer = Buffer();
        // glTF wants data aligned to its component size. After 15 16-bit indices (30 bytes) two
        // zero bytes are added, and the next view starts at 32.
        while (buffer.size() % 4)
            buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        // Has to be read after the padding and before the insert, when the buffer's size is
        // exactly where this data will start.
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        view.target = target;
        const auto* p = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), p, p + bytes);
        m_doc.bufferViews.push_back(view);

        tinygltf::Accessor accessor;
        // Each accessor gets a view of its own, so its offset inside the view stays at the default
        // of 0.
        accessor.bufferView = int(m_doc.bufferViews.size() - 1);
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = count;
        m_doc.accessors.push_back(accessor);
        return int(m_doc.accessors.size() - 1);
    }

    // The length must be a multiple of the type's component count: 72 floats as VEC3 give 24
    // elements. A target of 0 is for data that is neither vertices nor indices, such as bind
    // matrices and key times.
    int AddFloats(const std::vector<float>& values, int type, int target = 0)
    {
        const int width = tinygltf::GetNumComponentsInType(uint32_t(type));
        return Add(values.data(), values.size() * sizeof(float), TINYGLTF_COMPONENT_TYPE_FLOAT, type,
                   values.size() / size_t(width), target);
    }

    // Records the smallest and largest value of each component, which glTF requires for positions
    // and for animation times. The values are interleaved, so with width 3 the value at index 4
    // belongs to component 1. With no values both bounds stay 0.
    void SetMinMax(int accessor, const std::vector<float>& values, int width)
    {
        tinygltf::Accessor& a = m_doc.accessors[size_t(accessor)];
        a.minValues.assign(size_t(width), 0.0);
        a.maxValues.assign(size_t(width), 0.0);
        for (size_t i = 0; i < values.size(); ++i)
        {
            const size_t c = i % size_t(width);
            // The first element sets both bounds. Without this, the zeros assigned above would
            // take part, and a range of 5 to 9 would come out as 0 to 9.
            a.minValues[c] = i < size_t(width) ? values[i] : std::min(a.minValues[c], double(values[i]));
            a.maxValues[c] = i < size_t(width) ? values[i] : std::max(a.maxValues[c], double(values[i]));
        }
    }

    tinygltf::Model& Doc() { return m_doc; }

private:
    // The buffer is made on first use, so a scene without numeric data gets no empty buffer in its
    // file.
    std::vector<unsigned char>& Buffer()
    {
        if (m_doc.buffers.empty())
            m_doc.buffers.emplace_back();
        return m_doc.buffers[0].data;
    }

    tinygltf::Model m_doc;
};

// Builds translation * rotation * scale, the order glTF defines for a node.
glm::mat4 NodeMatrix(const SNode& node)
{
    // The scene stores a rotation as x, y, z, w, as glTF does, but this glm constructor takes w
    // first.
    const glm::quat q(node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2]);
    glm::mat4 m = glm::mat4_cast(glm::normalize(q));
    for (int a = 0; a < 3; ++a)
        m[a] *= node.scale[a];
    m[3] = glm::vec4(node.translation[0], node.translation[1], node.translation[2], 1.0f);
    return m;
}

// Gives a node's world matrix in the rest pose by climbing the parents and multiplying each one on
// the left. For the sample model's "arm" this gives a shift of 100 in z. The guard allows as many
// steps as there are nodes, so a loop in the parent links cannot hang it.
glm::mat4 RestWorld(const SScene& scene, int node)
{
    glm::mat4 world(1.0f);
    for (int guard = 0; node >= 0 && guard < int(scene.nodes.size()); ++guard)
    {
        world = NodeMatrix(scene.nodes[size_t(node)]) * world;
        node = scene.nodes[size_t(node)].parent;
    }
    return world;
}

// Adds an image that is only a file name, and a texture that points to it. It returns the
// texture's index. Names are not shared: a file used by two materials is listed twice.
int AddTexture(tinygltf::Model& doc, const std::string& fileName)
{
    tinygltf::Image image;
    image.uri = fileName;
    doc.images.push_back(image);
    tinygltf::Texture texture;
    texture.source = int(doc.images.size() - 1);
    doc.textures.push_back(texture);
    return int(doc.textures.size() - 1);
}

// Returns false on a bad "maps" entry and leaves the document half filled; WriteModel then
// discards it.
bool AddMaterials(const SScene& scene, tinygltf::Model& doc)
{
    for (const SMaterial& source : scene.materials)
    {
        tinygltf::Material material;
        material.name = source.name;
        material.doubleSided = source.doubleSided;
        if (!source.texture.empty())
            material.pbrMetallicRoughness.baseColorTexture.index = AddTexture(doc, source.texture);
        tinygltf::Value::Object extras;
        // What the standard material has no place for goes into its extras: "secondTexture" is a
        // texture index, while "maps" holds material indices.
        if (!source.secondTexture.empty())
            extras["secondTexture"] = tinygltf::Value(AddTexture(doc, source.secondTexture));
        if (!source.maps.empty())
        {
            tinygltf::Value::Array maps;
            for (int map : source.maps)
            {
                // Checked against the whole scene and not the materials written so far, so an
                // entry may point to a later material.
                if (map < 0 || size_t(map) >= scene.materials.size())
                    return false;
                maps.emplace_back(map);
            }
            extras["maps"] = tinygltf::Value(std::move(maps));
        }
        if (!extras.empty())
            material.extras = tinygltf::Value(std::move(extras));
        doc.materials.push_back(material);
    }
    return true;
}

// Splits the vertices into one array per attribute and adds the mesh to the document. Whether
// joints and weights are written depends on the node that uses the mesh, not on the mesh.
void AddMesh(const SMesh& source, bool skinned, CBuilder& builder)
{
    std::vector<float> positions, normals, uv0, uv1, weights;
    std::vector<uint16_t> joints;
    for (const SVertex& v : source.vertices)
    {
        positions.insert(positions.end(), v.position, v.position + 3);
        normals.insert(normals.end(), v.normal, v.normal + 3);
        uv0.insert(uv0.end(), v.uv0, v.uv0 + 2);
        uv1.insert(uv1.end(), v.uv1, v.uv1 + 2);
        weights.insert(weights.end(), v.weights, v.weights + 4);
        joints.insert(joints.end(), v.joints, v.joints + 4);
    }
    std::map<std::string, int> attributes;
    attributes["POSITION"] = builder.AddFloats(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    builder.SetMinMax(attributes["POSITION"], positions, 3);
    attributes["NORMAL"] = builder.AddFloats(normals, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    attributes["TEXCOORD_0"] = builder.AddFloats(uv0, TINYGLTF_TYPE_VEC2, TINYGLTF_TARGET_ARRAY_BUFFER);
    if (source.twoTexturePairs)
        attributes["TEXCOORD_1"] = builder.AddFloats(uv1, TINYGLTF_TYPE_VEC2, TINYGLTF_TARGET_ARRAY_BUFFER);
    if (skinned)
    {
        attributes["WEIGHTS_0"] = builder.AddFloats(weights, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
        // Counted in vertices, not numbers: each element is four 16-bit joint numbers, 8 bytes.
        attributes["JOINTS_0"] =
            builder.Add(joints.data(), joints.size() * sizeof(uint16_t), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                        TINYGLTF_TYPE_VEC4, source.vertices.size(), TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    tinygltf::Mesh mesh;
    mesh.name = source.name;
    for (const SPrimitive& p : source.primitives)
    {
        tinygltf::Primitive primitive;
        // All primitives share the same vertex arrays, so their indices count from the start of
        // the mesh. Being 16-bit, they cannot reach past vertex 65535.
        primitive.attributes = attributes;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = p.material;
        primitive.indices =
            builder.Add(p.indices.data(), p.indices.size() * sizeof(uint16_t), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                        TINYGLTF_TYPE_SCALAR, p.indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        mesh.primitives.push_back(primitive);
    }
    builder.Doc().meshes.push_back(mesh);
}

// Writes the nodes in scene order, each with its mesh and skin, and collects those without a
// parent as the scene's roots.
bool AddNodes(const SScene& scene, CBuilder& builder)
{
    tinygltf::Model& doc = builder.Doc();
    tinygltf::Scene root;
    for (size_t i = 0; i < scene.nodes.size(); ++i)
    {
        const SNode& source = scene.nodes[i];
        // A parent must come before its children, because the child is added below to a parent
        // already in the document. Node 2 may have parent 0, 1 or a negative one (a root), but not
        // 2 or 3. This also rules out loops.
        if (source.parent >= int(i) || (source.mesh >= 0 && size_t(source.mesh) >= scene.meshes.size()))
            return false;
        tinygltf::Node node;
        node.name = source.name;
        node.translation.assign(source.translation, source.translation + 3);
        node.rotation.assign(source.rotation, source.rotation + 4);
        node.scale.assign(source.scale, source.scale + 3);
        if (source.mesh >= 0)
        {
            // Taken before AddMesh appends, so it is the index the new mesh will get. A mesh used
            // by two nodes is written twice, since one use may be skinned and the other not.
            node.mesh = int(doc.meshes.size());
            AddMesh(scene.meshes[size_t(source.mesh)], !source.skinJoints.empty(), builder);
        }
        if (!source.skinJoints.empty())
        {
            tinygltf::Skin skin;
            std::vector<float> inverseBind;
            for (int joint : source.skinJoints)
            {
                if (joint < 0 || size_t(joint) >= scene.nodes.size())
                    return false;
                // Nodes are written one for one in scene order, so the scene index also serves as
                // the file's node index, even for a joint that comes later.
                skin.joints.push_back(joint);
                // The inverse of the joint's rest matrix cancels that joint's own placement, so in
                // the rest pose the vertices stay where the mesh has them. glm and glTF both store
                // matrices by column, so the 16 floats are copied as they lie.
                const glm::mat4 inverse = glm::inverse(RestWorld(scene, joint));
                inverseBind.insert(inverseBind.end(), &inverse[0][0], &inverse[0][0] + 16);
            }
            skin.inverseBindMatrices = builder.AddFloats(inverseBind, TINYGLTF_TYPE_MAT4);
            doc.skins.push_back(skin);
            node.skin = int(doc.skins.size() - 1);
        }
        doc.nodes.push_back(node);
        if (source.parent < 0)
            root.nodes.push_back(int(i));
        else
            doc.nodes[size_t(source.parent)].children.push_back(int(i));
    }
    doc.scenes.push_back(root);
    doc.defaultScene = 0;
    return true;
}

// Gives each channel a sampler of its own, with key times as input and values as output. A channel
// aimed at a node outside the scene fails the whole build.
bool AddAnimations(const SScene& scene, CBuilder& builder)
{
    for (const SAnimation& source : scene.animations)
    {
        tinygltf::Animation animation;
        animation.name = source.name;
        for (const SChannel& c : source.channels)
        {
            if (c.node < 0 || size_t(c.node) >= scene.nodes.size())
                return false;
            tinygltf::AnimationSampler sampler;
            sampler.input = builder.AddFloats(c.times, TINYGLTF_TYPE_SCALAR);
            builder.SetMinMax(sampler.input, c.times, 1);
            sampler.output =
                builder.AddFloats(c.values, c.path == "rotation" ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
            sampler.interpolation = c.interpolation;
            animation.samplers.push_back(sampler);
            tinygltf::AnimationChannel channel;
            channel.sampler = int(animation.samplers.size() - 1);
            channel.target_node = c.node;
            channel.target_path = c.path;
            animation.channels.push_back(channel);
        }
        builder.Doc().animations.push_back(animation);
    }
    return true;
}

// Texture names are written as given: no picture is embedded or copied.
bool KeepImageUri(const std::string*, const std::string*, const tinygltf::Image*, bool, std::string*, void*)
{
    return false;
}
} // namespace

// Returns the file's bytes, or an empty vector when a reference is bad or the writer fails.
std::vector<uint8_t> WriteModel(const SScene& scene)
{
    CBuilder builder;
    builder.Doc().asset.version = "2.0";
    builder.Doc().asset.generator = "modelwriter";
    if (!AddMaterials(scene, builder.Doc()) || !AddNodes(scene, builder) || !AddAnimations(scene, builder))
        return {};
    tinygltf::TinyGLTF writer;
    writer.SetImageWriter(KeepImageUri, nullptr);
    std::ostringstream stream;
    // The last two arguments turn off indented JSON and turn on the binary container.
    if (!writer.WriteGltfSceneToStream(&builder.Doc(), stream, false, true))
        return {};
    const std::string bytes = stream.str();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool WriteModelFile(const SScene& scene, const std::string& path)
{
    const std::vector<uint8_t> bytes = WriteModel(scene);
    // Checked before the file is opened, so a scene that cannot be written leaves an existing file
    // at that path untouched.
    if (bytes.empty())
        return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// Builds a box from six separate faces, 24 vertices and 36 indices in one primitive. Corners are
// not shared, because each face needs its own normal and texture coordinates.
SMesh MakeBoxMesh(const std::string& name, const float centre[3], const float halfSize[3], int material)
{
    SMesh mesh;
    mesh.name = name;
    SPrimitive primitive;
    primitive.material = material;
    for (int axis = 0; axis < 3; ++axis)
        for (int side = -1; side <= 1; side += 2)
        {
            // The two axes of the face follow its normal's axis in cyclic order: for axis 1 they
            // are 2 and 0. So u cross v points along the positive axis, and the winding below
            // relies on that.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const uint16_t base = uint16_t(mesh.vertices.size());
            const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (const auto& corner : corners)
            {
                SVertex vertex;
                vertex.position[axis] = centre[axis] + float(side) * halfSize[axis];
                vertex.position[u] = centre[u] + corner[0] * halfSize[u];
                vertex.position[v] = centre[v] + corner[1] * halfSize[v];
                vertex.normal[0] = vertex.normal[1] = vertex.normal[2] = 0.0f;
                vertex.normal[axis] = float(side);
                // Maps a corner from -1..1 to 0..1, so every face shows the whole texture.
                vertex.uv0[0] = (corner[0] + 1.0f) * 0.5f;
                vertex.uv0[1] = (corner[1] + 1.0f) * 0.5f;
                mesh.vertices.push_back(vertex);
            }
            // Outward-facing (counter-clockwise seen from outside).
            const uint16_t order[2][6] = {{0, 2, 1, 0, 3, 2}, {0, 1, 2, 0, 2, 3}};
            // The corners run counter-clockwise seen from the positive side, so the negative side
            // swaps the order. The fifth face (axis 2, side -1) starts at vertex 16 and gets 16,
            // 18, 17, 16, 19, 18.
            for (uint16_t i : order[side > 0 ? 1 : 0])
                primitive.indices.push_back(uint16_t(base + i));
        }
    mesh.primitives.push_back(primitive);
    return mesh;
}

// One node with one mesh and one material. The centre is raised by half the size, so the box
// stands on z 0: a half size of 10 spans z 0 to 20.
SScene MakeBoxModel(const std::string& name, float halfSize, const std::string& texture)
{
    SScene scene;
    SMaterial material;
    material.name = name + "_material";
    material.texture = texture;
    scene.materials.push_back(material);
    const float centre[3] = {0.0f, 0.0f, halfSize};
    const float half[3] = {halfSize, halfSize, halfSize};
    scene.meshes.push_back(MakeBoxMesh(name + "_box", centre, half, 0));
    SNode root;
    root.name = name;
    root.mesh = 0;
    scene.nodes.push_back(root);
    return scene;
}

// The nodes are 0 the model, 1 "root", 2 "arm" and 3 the body with mesh and skin. The parents, the
// joint list and the animation refer to these numbers, so adding a node in between means changing
// them. The motion seed removes the last node and expects it to be the body.
SScene MakeSkinnedModel(const std::string& name, const std::string& texture)
{
    SScene scene;
    SMaterial material;
    material.name = name + "_material";
    material.texture = texture;
    scene.materials.push_back(material);

    SNode root;
    root.name = name;
    scene.nodes.push_back(root);
    SNode bone;
    bone.name = "root";
    bone.parent = 0;
    scene.nodes.push_back(bone);
    SNode arm;
    arm.name = "arm";
    arm.parent = 1;
    arm.translation[2] = 100.0f;
    scene.nodes.push_back(arm);

    // A column from z 0 to 200: the lower half follows "root", the upper half "arm".
    const float centre[3] = {0.0f, 0.0f, 100.0f};
    const float half[3] = {10.0f, 10.0f, 100.0f};
    SMesh mesh = MakeBoxMesh(name + "_body", centre, half, 0);
    for (SVertex& v : mesh.vertices)
    {
        // This number indexes the skin's joint list, not the nodes: 0 means node 1 and 1 means
        // node 2. The box has vertices only at z 0 and 200, so the bottom corners follow "root",
        // the top ones "arm", and the sides stretch between them.
        v.joints[0] = v.position[2] > 100.0f ? 1 : 0;
        v.weights[0] = 1.0f;
    }
    scene.meshes.push_back(mesh);
    SNode skin;
    skin.name = name + "_body";
    skin.parent = 0;
    skin.mesh = 0;
    skin.skinJoints = {1, 2};
    scene.nodes.push_back(skin);

    SAnimation swing;
    swing.name = "swing";
    SChannel turn;
    turn.node = 2;
    turn.path = "rotation";
    const float s = std::sqrt(0.5f);
    turn.times = {0.0f, 1.0f};
    // Two quaternions in x, y, z, w order: no rotation at time 0, and at time 1 a quarter turn
    // about x, since sqrt(0.5) is both the sine and the cosine of the half angle, 45 degrees.
    turn.values = {0.0f, 0.0f, 0.0f, 1.0f, s, 0.0f, 0.0f, s};
    swing.channels.push_back(turn);
    scene.animations.push_back(swing);
    return scene;
}
} // namespace modelwriter
