/*
 * Builds an in-memory granny_file from a binary glTF model. GrannyReadEntireFileFromMemory parses
 * the bytes with tinygltf, whose file access is replaced by refusing callbacks, then CReader
 * converts the parsed document in passes: textures, materials, nodes, models, animations. A later
 * pass links to what earlier ones stored, so their order matters. The granny_file owns the
 * converted objects through unique_ptr and they point at each other with raw pointers, so such a
 * pointer is valid until GrannyFreeFile. A failure in parsing or reading goes to the log callback
 * and the caller gets null.
 */
#include "platform/granny/GrannyInternal.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <utility>

namespace
{
// Shared by all files being read. While it is null, Log drops its messages.
granny_log_callback g_logCallback = nullptr;
void* g_logUserData = nullptr;

// Limits for untrusted files: 16-bit indices address at most 65536 vertices per mesh; larger
// element counts are refused before anything is allocated for them.
constexpr size_t kMaxMeshVertices = 65536;
constexpr size_t kMaxAccessorElements = size_t(1) << 24;

// The type tables tell which members of a vertex a mesh really carries; granny_vertex itself has
// room for all of them. The number is the component count, and the GrannyEndMember entry with a
// null name ends the list.
const granny_data_type_definition kRigidTwoPairType[] = {
    {GrannyReal32Member, "Position", 3},
    {GrannyReal32Member, "Normal", 3},
    {GrannyReal32Member, "TextureCoordinates0", 2},
    {GrannyReal32Member, "TextureCoordinates1", 2},
    {GrannyEndMember, nullptr, 0},
};
// Skinned vertices with one texture coordinate set. The bone indices are bytes, which is why
// ReadSkin refuses more than 256 joints.
const granny_data_type_definition kSkinnedType[] = {
    {GrannyReal32Member, "Position", 3},
    {GrannyReal32Member, "BoneWeights", 4},
    {GrannyUInt8Member, "BoneIndices", 4},
    {GrannyReal32Member, "Normal", 3},
    {GrannyReal32Member, "TextureCoordinates0", 2},
    {GrannyEndMember, nullptr, 0},
};
// Chosen for a skinned mesh as soon as one of its primitives has TEXCOORD_1.
const granny_data_type_definition kSkinnedTwoPairType[] = {
    {GrannyReal32Member, "Position", 3},
    {GrannyReal32Member, "BoneWeights", 4},
    {GrannyUInt8Member, "BoneIndices", 4},
    {GrannyReal32Member, "Normal", 3},
    {GrannyReal32Member, "TextureCoordinates0", 2},
    {GrannyReal32Member, "TextureCoordinates1", 2},
    {GrannyEndMember, nullptr, 0},
};

// The reader never touches the file system: external buffers fail, external images keep their
// uri as the texture's name.
bool NoFileExists(const std::string&, void*)
{
    return false;
}
std::string SamePath(const std::string& path, void*)
{
    return path;
}
// Appends to err instead of replacing it, so messages tinygltf has already gathered survive.
bool NoRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*)
{
    if (err)
        *err += "external file refused: " + path + "\n";
    return false;
}
bool NoWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*)
{
    if (err)
        *err += "writing refused\n";
    return false;
}
// Leaves picture data undecoded, since only names are kept. It must report success: false would
// make tinygltf treat the image as failed.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*)
{
    return true;
}

// Converts one parsed document into one granny_file. Meant for a single Read call; after a failure
// the file is left partly filled and the caller has to discard it.
class CReader
{
public:
    CReader(const tinygltf::Model& doc, granny_file& file) : m_doc(doc), m_file(file) {}

    // The && chain stops at the first pass that fails. Materials look up textures, models need the
    // node hierarchy and the materials, and animations take their track names from the nodes.
    bool Read() { return ReadTextures() && ReadMaterials() && ReadNodes() && ReadModels() && ReadAnimations(); }

    const std::string& Error() const { return m_error; }

private:
    // Returns false so that a check can record its reason and leave in one statement: return
    // Fail(...).
    bool Fail(const std::string& message)
    {
        m_error = message;
        return false;
    }

    // Any accessor of float or integer components as floats (normalised integers scaled to
    // 0..1), bounds-checked against its buffer view and buffer.
    bool ReadAccessor(int index, int type, std::vector<float>& out, size_t* countOut)
    {
        if (index < 0 || size_t(index) >= m_doc.accessors.size())
            return Fail("accessor index out of range");
        // The checks below run from accessor to view to buffer, each index being tested before it
        // is used, and all of them come before the output is resized.
        const tinygltf::Accessor& accessor = m_doc.accessors[size_t(index)];
        if (accessor.type != type)
            return Fail("accessor of unexpected type");
        if (accessor.sparse.isSparse)
            return Fail("sparse accessors are not supported");
        if (accessor.count > kMaxAccessorElements)
            return Fail("accessor too large");
        const int components = tinygltf::GetNumComponentsInType(uint32_t(accessor.type));
        const int componentSize = tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
        if (components <= 0 || componentSize <= 0)
            return Fail("accessor of unknown component type");
        if (accessor.bufferView < 0 || size_t(accessor.bufferView) >= m_doc.bufferViews.size())
            return Fail("accessor without buffer view");
        const tinygltf::BufferView& view = m_doc.bufferViews[size_t(accessor.bufferView)];
        if (view.buffer < 0 || size_t(view.buffer) >= m_doc.buffers.size())
            return Fail("buffer view without buffer");
        const std::vector<unsigned char>& data = m_doc.buffers[size_t(view.buffer)].data;
        const uint64_t elementSize = uint64_t(components) * uint64_t(componentSize);
        // A stride of 0 means tightly packed elements. Otherwise it is the distance between
        // element starts, as in interleaved vertex data, and may not be smaller than one element.
        const uint64_t stride = view.byteStride ? uint64_t(view.byteStride) : elementSize;
        const uint64_t viewEnd = uint64_t(view.byteOffset) + uint64_t(view.byteLength);
        if (stride < elementSize || viewEnd > data.size())
            return Fail("buffer view out of range");
        const uint64_t start = uint64_t(view.byteOffset) + uint64_t(accessor.byteOffset);
        // The last element needs only its own size, not a full stride. With a view at 100 of 48
        // bytes, accessor offset 12 and packed float VEC3, start is 112: three elements end at 112
        // + 24 + 12 = 148 and fit, a fourth is refused. The count test keeps count - 1 from
        // wrapping for an empty accessor.
        if (accessor.count > 0 && start + stride * (accessor.count - 1) + elementSize > viewEnd)
            return Fail("accessor out of range");

        // The result is flat: component c of element i lies at i * components + c, whatever the
        // stride of the source was.
        out.resize(accessor.count * size_t(components));
        for (size_t i = 0; i < accessor.count; ++i)
        {
            const unsigned char* element = data.data() + start + stride * i;
            for (int c = 0; c < components; ++c)
                out[i * size_t(components) + size_t(c)] =
                    ReadComponent(element + c * componentSize, accessor.componentType, accessor.normalized);
        }
        if (countOut)
            *countOut = accessor.count;
        return true;
    }

    // Multi-byte values go through memcpy because p need not be aligned. Signed normalised values
    // are clamped since the range is lopsided: a byte of -128 gives -128 / 127, about -1.008, and
    // becomes -1.
    static float ReadComponent(const unsigned char* p, int componentType, bool normalized)
    {
        switch (componentType)
        {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float v;
            std::memcpy(&v, p, 4);
            // NaN and infinity become 0 here, so later comparisons, boxes and key times work on
            // finite numbers.
            return std::isfinite(v) ? v : 0.0f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? float(*p) / 255.0f : float(*p);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return normalized ? std::max(float(int8_t(*p)) / 127.0f, -1.0f) : float(int8_t(*p));
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t v;
            std::memcpy(&v, p, 2);
            return normalized ? float(v) / 65535.0f : float(v);
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t v;
            std::memcpy(&v, p, 2);
            return normalized ? std::max(float(v) / 32767.0f, -1.0f) : float(v);
        }
        // Integers above 2^24 are rounded as floats. Vertex indices are unaffected: a mesh has at
        // most 65536 vertices, and values below that are exact.
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return float(v);
        }
        default: return 0.0f;
        }
    }

    bool ReadTextures()
    {
        for (const tinygltf::Texture& texture : m_doc.textures)
        {
            // A texture without a usable image still gets an entry, with no name set. Skipping it
            // would shift the later ones, and TextureAt relies on document indices matching
            // positions in m_file.Textures.
            auto t = std::make_unique<granny_texture>();
            if (texture.source >= 0 && size_t(texture.source) < m_doc.images.size())
            {
                const tinygltf::Image& image = m_doc.images[size_t(texture.source)];
                // Embedded pictures carry no file name; their name stands in.
                const bool external = !image.uri.empty() && image.uri.rfind("data:", 0) != 0;
                t->FromFileName = external ? image.uri : image.name;
            }
            m_file.Textures.push_back(std::move(t));
        }
        return true;
    }

    // Null for an index out of range, including the -1 tinygltf uses for an absent texture. A
    // missing texture is therefore not an error.
    granny_texture* TextureAt(int index) const
    {
        if (index < 0 || size_t(index) >= m_file.Textures.size())
            return nullptr;
        return m_file.Textures[size_t(index)].get();
    }

    bool ReadMaterials()
    {
        for (const tinygltf::Material& source : m_doc.materials)
        {
            auto material = std::make_unique<granny_material>();
            material->Name = source.name;
            material->DiffuseTexture = TextureAt(source.pbrMetallicRoughness.baseColorTexture.index);
            material->ExtendedData.push_back({"Two-sided", source.doubleSided ? 1 : 0});
            // The second texture comes from a custom number in the material's extras and is an
            // index into the document's textures, like the base colour one.
            if (source.extras.IsObject() && source.extras.Has("secondTexture") &&
                source.extras.Get("secondTexture").IsNumber())
                material->SecondTexture = TextureAt(source.extras.Get("secondTexture").GetNumberAsInt());
            m_file.Materials.push_back(std::move(material));
        }
        // Maps name other materials of the file: linked once every material exists.
        for (size_t i = 0; i < m_doc.materials.size(); ++i)
        {
            const tinygltf::Value& extras = m_doc.materials[i].extras;
            if (!extras.IsObject() || !extras.Has("maps") || !extras.Get("maps").IsArray())
                continue;
            const tinygltf::Value& maps = extras.Get("maps");
            for (size_t m = 0; m < maps.ArrayLen(); ++m)
            {
                const tinygltf::Value& entry = maps.Get(int(m));
                // An entry that is not a number turns into -1 and fails the range check, so it
                // ends the read just like an index with no material.
                const int index = entry.IsNumber() ? entry.GetNumberAsInt() : -1;
                if (index < 0 || size_t(index) >= m_file.Materials.size())
                    return Fail("material map names no material");
                // The materials sit behind unique_ptr, so these raw pointers stay valid even if
                // the vector holding them moves. A material may refer to a later one or to itself.
                m_file.Materials[i]->Maps.push_back({"", m_file.Materials[size_t(index)].get()});
            }
        }
        return true;
    }

    // Takes the node's matrix when it has one and ignores the separate parts, otherwise copies
    // whichever of translation, rotation and scale are present. Parts not given keep the defaults
    // of granny_transform.
    granny_transform NodeTransform(const tinygltf::Node& node)
    {
        granny_transform t;
        if (node.matrix.size() == 16)
        {
            glm::mat4 m;
            // glTF and glm both store matrices column by column, so the 16 numbers are copied
            // straight across without a transpose.
            for (int i = 0; i < 16; ++i)
                (&m[0][0])[i] = float(node.matrix[size_t(i)]);
            glm::vec3 scale, translation, skew;
            glm::vec4 perspective;
            glm::quat rotation;
            // A matrix that cannot be decomposed, such as one with a zero scale, leaves the
            // default transform. Skew and perspective are computed but have no place in
            // granny_transform and are dropped.
            if (glm::decompose(m, scale, rotation, translation, skew, perspective))
            {
                t.Position[0] = translation.x, t.Position[1] = translation.y, t.Position[2] = translation.z;
                t.Orientation[0] = rotation.x, t.Orientation[1] = rotation.y, t.Orientation[2] = rotation.z,
                t.Orientation[3] = rotation.w;
                t.Scale[0] = scale.x, t.Scale[1] = scale.y, t.Scale[2] = scale.z;
            }
            return t;
        }
        if (node.translation.size() == 3)
            for (int i = 0; i < 3; ++i)
                t.Position[i] = float(node.translation[size_t(i)]);
        // glTF stores quaternions as x, y, z, w, the same order the matrix branch writes.
        if (node.rotation.size() == 4)
            for (int i = 0; i < 4; ++i)
                t.Orientation[i] = float(node.rotation[size_t(i)]);
        if (node.scale.size() == 3)
            for (int i = 0; i < 3; ++i)
                t.Scale[i] = float(node.scale[size_t(i)]);
        return t;
    }

    // Bones, tracks, skeletons and unnamed meshes all take their names from here, so a track and
    // the bone it drives agree even for unnamed nodes: node 7 without a name is "node7" in both.
    std::string NodeName(size_t index) const
    {
        const std::string& name = m_doc.nodes[index].name;
        return name.empty() ? "node" + std::to_string(index) : name;
    }

    // Parents, rest transforms and names of every node; refuses broken hierarchies.
    bool ReadNodes()
    {
        const size_t count = m_doc.nodes.size();
        m_parent.assign(count, -1);
        m_local.resize(count);
        for (size_t i = 0; i < count; ++i)
        {
            m_local[i] = NodeTransform(m_doc.nodes[i]);
            for (int child : m_doc.nodes[i].children)
            {
                // The last test gives each node at most one parent: a second claim, or the same
                // child listed twice, is refused. The walk below depends on it, since it follows a
                // single parent link upwards.
                if (child < 0 || size_t(child) >= count || size_t(child) == i || m_parent[size_t(child)] != -1)
                    return Fail("broken node hierarchy");
                m_parent[size_t(child)] = int(i);
            }
        }
        // Walk up from every node once: meeting the walk in progress again means a cycle.
        std::vector<char> state(count, 0); // 0 unvisited, 1 on the current walk, 2 reaches a root
        // Nodes on a finished walk are marked 2, so later walks stop there and each node is
        // visited once overall. With 0 as parent of 1, the walk from 0 ends at -1 and the walk
        // from 1 stops at 0. If 1 and 2 were each other's parents, the walk from 1 would return to
        // 1 while its state is still 1.
        for (size_t i = 0; i < count; ++i)
        {
            std::vector<int> walk;
            int node = int(i);
            for (; node != -1 && state[size_t(node)] == 0; node = m_parent[size_t(node)])
            {
                state[size_t(node)] = 1;
                walk.push_back(node);
            }
            if (node != -1 && state[size_t(node)] == 1)
                return Fail("node hierarchy has a cycle");
            for (int visited : walk)
                state[size_t(visited)] = 2;
        }
        std::vector<int> roots;
        // The default scene is used if named, else the first scene. Without a valid scene every
        // parentless node counts as a root.
        const int sceneIndex = m_doc.defaultScene >= 0 ? m_doc.defaultScene : (m_doc.scenes.empty() ? -1 : 0);
        if (sceneIndex >= 0 && size_t(sceneIndex) < m_doc.scenes.size())
            roots = m_doc.scenes[size_t(sceneIndex)].nodes;
        else
            for (size_t i = 0; i < count; ++i)
                if (m_parent[i] == -1)
                    roots.push_back(int(i));
        // The range test must come first because it guards the m_parent lookup. A scene listing a
        // child node is refused, as its bones would otherwise lack their parent's transform.
        for (int root : roots)
            if (root < 0 || size_t(root) >= count || m_parent[size_t(root)] != -1)
                return Fail("scene root is not a root node");
        m_roots = roots;
        return true;
    }

    // Parents before children; a node met twice means a cycle.
    bool CollectSubtree(int root, std::vector<int>& order, std::vector<char>& seen)
    {
        std::vector<int> stack{root};
        while (!stack.empty())
        {
            const int node = stack.back();
            stack.pop_back();
            if (seen[size_t(node)])
                return Fail("node hierarchy has a cycle");
            seen[size_t(node)] = 1;
            order.push_back(node);
            // Children are pushed in reverse so that they are popped in document order.
            const std::vector<int>& children = m_doc.nodes[size_t(node)].children;
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(*it);
        }
        return true;
    }

    bool ReadModels()
    {
        // Shared by all roots, so a root listed twice in the scene also fails in CollectSubtree.
        std::vector<char> seen(m_doc.nodes.size(), 0);
        for (int root : m_roots)
        {
            std::vector<int> order;
            if (!CollectSubtree(root, order, seen))
                return false;
            const bool hasMesh =
                std::any_of(order.begin(), order.end(), [&](int n) { return m_doc.nodes[size_t(n)].mesh >= 0; });
            // A tree with no mesh gives no model or skeleton. Animation tracks may still name its
            // nodes.
            if (hasMesh && !ReadModel(root, order))
                return false;
        }
        return true;
    }

    // Turns one root's tree into a skeleton with a bone for each node, then a model with a mesh
    // for each node that has one. All bones must exist before the first mesh is read, because a
    // skin may name joints anywhere in the tree.
    bool ReadModel(int root, const std::vector<int>& order)
    {
        auto skeleton = std::make_unique<granny_skeleton>();
        skeleton->Name = NodeName(size_t(root));
        // Maps document node indices to bone indices. Bones are numbered by their place in order,
        // so the two differ: with order 4, 7, 5, node 7 is bone 1.
        std::map<int, int> boneOfNode;
        std::vector<glm::mat4> restWorld;
        for (int node : order)
        {
            granny_bone bone;
            bone.Name = NodeName(size_t(node));
            bone.LocalTransform = m_local[size_t(node)];
            const auto parent = boneOfNode.find(m_parent[size_t(node)]);
            bone.ParentIndex = (node == root || parent == boneOfNode.end()) ? -1 : parent->second;
            const glm::mat4 local = granny_internal::TransformToMatrix(bone.LocalTransform);
            // restWorld runs parallel to the bone list. The parent's entry is already there
            // because order puts parents first, so one multiplication gives the child's world
            // matrix.
            restWorld.push_back(bone.ParentIndex < 0 ? local : restWorld[size_t(bone.ParentIndex)] * local);
            const glm::mat4 inverse = glm::inverse(restWorld.back());
            // Inverse of the rest pose, used by default. ReadSkin overwrites it for joints whose
            // skin supplies inverse bind matrices.
            std::memcpy(bone.InverseWorld4x4, granny_internal::Data(inverse), sizeof(bone.InverseWorld4x4));
            boneOfNode[node] = int(skeleton->Bones.size());
            skeleton->Bones.push_back(std::move(bone));
        }

        auto model = std::make_unique<granny_model>();
        model->Name = skeleton->Name;
        // Moving the unique_ptr into m_file later does not move the skeleton itself, so this
        // pointer stays good.
        model->Skeleton = skeleton.get();
        for (int node : order)
        {
            const tinygltf::Node& source = m_doc.nodes[size_t(node)];
            if (source.mesh < 0)
                continue;
            auto mesh = std::make_unique<granny_mesh>();
            if (!ReadMesh(source, size_t(node), *skeleton, boneOfNode, restWorld[size_t(boneOfNode[node])], *mesh))
                return false;
            model->Meshes.push_back(mesh.get());
            m_file.Meshes.push_back(std::move(mesh));
        }
        // Info gets plain pointers for callers to browse, while m_file.Models holds the ownership.
        m_file.Info.Models.push_back(model.get());
        m_file.Models.push_back(std::move(model));
        m_file.Skeletons.push_back(std::move(skeleton));
        return true;
    }

    // Joint list of a skin (bone indices) with their inverse bind matrices set on the skeleton.
    bool ReadSkin(int skinIndex, granny_skeleton& skeleton, const std::map<int, int>& boneOfNode,
                  std::vector<int>& joints)
    {
        if (skinIndex < 0 || size_t(skinIndex) >= m_doc.skins.size())
            return Fail("skin index out of range");
        const tinygltf::Skin& skin = m_doc.skins[size_t(skinIndex)];
        // Vertices store joint numbers in a byte, so 256 joints, numbered 0 to 255, is the most
        // they can address.
        if (skin.joints.empty() || skin.joints.size() > 256)
            return Fail("skin needs 1 to 256 joints");
        for (int joint : skin.joints)
        {
            const auto bone = boneOfNode.find(joint);
            // The joint must lie in the same tree as the mesh, because each model has one skeleton
            // of its own.
            if (bone == boneOfNode.end())
                return Fail("skin joint outside its model");
            joints.push_back(bone->second);
        }
        // Without matrices in the file, the inverse rest matrices set by ReadModel stay in place.
        if (skin.inverseBindMatrices < 0)
            return true;
        std::vector<float> matrices;
        size_t count = 0;
        if (!ReadAccessor(skin.inverseBindMatrices, TINYGLTF_TYPE_MAT4, matrices, &count))
            return false;
        // The matrices are matched to joints by position, 16 floats each, so the counts must agree
        // before they are copied.
        if (count != joints.size())
            return Fail("inverse bind matrices do not match the joints");
        for (size_t j = 0; j < joints.size(); ++j)
            std::memcpy(skeleton.Bones[size_t(joints[j])].InverseWorld4x4, &matrices[j * 16], 16 * sizeof(float));
        return true;
    }

    // The first point sets both corners. Growing from the initial box instead would always pull
    // its old corners, such as the origin, into the result.
    static void GrowBox(granny_bone_binding& binding, const glm::vec3& p, bool first)
    {
        for (int a = 0; a < 3; ++a)
        {
            binding.OBBMin[a] = first ? p[a] : std::min(binding.OBBMin[a], p[a]);
            binding.OBBMax[a] = first ? p[a] : std::max(binding.OBBMax[a], p[a]);
        }
    }

    // Reads all primitives into one vertex and index list, then finishes by kind: skinned vertices
    // stay as stored, rigid ones are moved into model space. In both cases the binding boxes are
    // measured in the space of the bone they belong to.
    bool ReadMesh(const tinygltf::Node& node, size_t nodeIndex, granny_skeleton& skeleton,
                  const std::map<int, int>& boneOfNode, const glm::mat4& nodeRestWorld, granny_mesh& mesh)
    {
        if (size_t(node.mesh) >= m_doc.meshes.size())
            return Fail("mesh index out of range");
        const tinygltf::Mesh& source = m_doc.meshes[size_t(node.mesh)];
        mesh.Name = source.name.empty() ? NodeName(nodeIndex) : source.name;
        const bool skinned = node.skin >= 0;
        std::vector<int> joints;
        if (skinned && !ReadSkin(node.skin, skeleton, boneOfNode, joints))
            return false;

        bool twoPairs = false;
        // Shared by the primitives of this mesh so that a material used by several of them is
        // bound once.
        std::map<int, int> bindingOfMaterial;
        for (const tinygltf::Primitive& primitive : source.primitives)
        {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
                return Fail("only triangle lists are supported");
            if (!ReadPrimitive(primitive, skinned, joints.size(), mesh, bindingOfMaterial))
                return false;
            // One primitive with a second set decides the type for the whole mesh; vertices of the
            // others have zeros there.
            twoPairs = twoPairs || primitive.attributes.count("TEXCOORD_1") > 0;
        }

        if (skinned)
        {
            mesh.VertexType = twoPairs ? kSkinnedTwoPairType : kSkinnedType;
            // One binding per joint, in the skin's order, so a vertex's bone index selects its
            // binding directly. It is not a skeleton bone index: that takes the extra step through
            // joints.
            for (int joint : joints)
                mesh.BoneBindings.push_back({skeleton.Bones[size_t(joint)].Name, {}, {}});
            // Tracks which boxes have had their first point. A joint that no vertex is weighted to
            // keeps the box it was created with.
            std::vector<char> grown(joints.size(), 0);
            for (const granny_vertex& v : mesh.Vertices)
                for (int k = 0; k < 4; ++k)
                {
                    if (v.BoneWeights[k] <= 0.0f)
                        continue;
                    const size_t j = v.BoneIndices[k];
                    // The inverse bind matrix takes a position from mesh space into the joint's
                    // space, where the box stays fixed while the bone moves.
                    const glm::mat4 inverseBind =
                        granny_internal::FromData(skeleton.Bones[size_t(joints[j])].InverseWorld4x4);
                    GrowBox(mesh.BoneBindings[j],
                            glm::vec3(inverseBind * glm::vec4(v.Position[0], v.Position[1], v.Position[2], 1.0f)),
                            !grown[j]);
                    grown[j] = 1;
                }
            return true;
        }

        // Rigid: kept in model space, bound to the node that carries the mesh.
        mesh.VertexType = twoPairs ? kRigidTwoPairType : GrannyPNT332VertexType;
        granny_bone_binding binding;
        binding.BoneName = skeleton.Bones[size_t(boneOfNode.at(int(nodeIndex)))].Name;
        // Normals need the inverse transpose to stay perpendicular under uneven scale. Stretching
        // x by 2 turns the surface direction (1, -1, 0) into (2, -1, 0); the normal (1, 1, 0)
        // becomes (0.5, 1, 0), and their dot product is still 0.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(nodeRestWorld)));
        bool first = true;
        for (granny_vertex& v : mesh.Vertices)
        {
            const glm::vec3 local(v.Position[0], v.Position[1], v.Position[2]);
            // Must use the untransformed position, because the box belongs to the node's own bone
            // space and the vertex is overwritten below.
            GrowBox(binding, local, first);
            first = false;
            const glm::vec3 p = glm::vec3(nodeRestWorld * glm::vec4(local, 1.0f));
            glm::vec3 n = normalMatrix * glm::vec3(v.Normal[0], v.Normal[1], v.Normal[2]);
            // Primitives without normals carry zero vectors; normalising those would divide by
            // zero and give NaN.
            if (glm::length(n) > 0.0f)
                n = glm::normalize(n);
            for (int a = 0; a < 3; ++a)
                v.Position[a] = p[a], v.Normal[a] = n[a];
        }
        mesh.BoneBindings.push_back(binding);
        return true;
    }

    // An absent optional attribute succeeds with an empty vector, which ReadPrimitive takes as the
    // sign to fill in zeros. One that is present must have as many elements as POSITION, since all
    // are read with the same vertex number.
    bool ReadAttribute(const tinygltf::Primitive& primitive, const char* name, int type, size_t vertexCount,
                       std::vector<float>& out, bool required)
    {
        const auto it = primitive.attributes.find(name);
        if (it == primitive.attributes.end())
        {
            if (required)
                return Fail(std::string("primitive without ") + name);
            out.clear();
            return true;
        }
        size_t count = 0;
        if (!ReadAccessor(it->second, type, out, &count))
            return false;
        if (count != vertexCount)
            return Fail(std::string("attribute ") + name + " count differs from POSITION");
        return true;
    }

    // Appends one primitive to the mesh: its vertices, its indices shifted past the earlier
    // vertices, and a triangle group with its material. jointCount is 0 for rigid meshes and is
    // not used for them.
    bool ReadPrimitive(const tinygltf::Primitive& primitive, bool skinned, size_t jointCount, granny_mesh& mesh,
                       std::map<int, int>& bindingOfMaterial)
    {
        std::vector<float> positions, normals, uv0, uv1, weights, jointIndices;
        size_t count = 0;
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end())
            return Fail("primitive without POSITION");
        if (!ReadAccessor(position->second, TINYGLTF_TYPE_VEC3, positions, &count))
            return false;
        const size_t base = mesh.Vertices.size();
        // Keeps the highest index at 65535, the largest value the 16-bit index list can hold.
        if (base + count > kMaxMeshVertices)
            return Fail("mesh has more than 65536 vertices");
        // Weights and joints are required only for a skinned mesh. On a rigid one they may be
        // missing and are not copied, but if present they must still be readable.
        if (!ReadAttribute(primitive, "NORMAL", TINYGLTF_TYPE_VEC3, count, normals, false) ||
            !ReadAttribute(primitive, "TEXCOORD_0", TINYGLTF_TYPE_VEC2, count, uv0, false) ||
            !ReadAttribute(primitive, "TEXCOORD_1", TINYGLTF_TYPE_VEC2, count, uv1, false) ||
            !ReadAttribute(primitive, "WEIGHTS_0", TINYGLTF_TYPE_VEC4, count, weights, skinned) ||
            !ReadAttribute(primitive, "JOINTS_0", TINYGLTF_TYPE_VEC4, count, jointIndices, skinned))
            return false;

        for (size_t i = 0; i < count; ++i)
        {
            granny_vertex v;
            for (int a = 0; a < 3; ++a)
            {
                v.Position[a] = positions[i * 3 + size_t(a)];
                v.Normal[a] = normals.empty() ? 0.0f : normals[i * 3 + size_t(a)];
            }
            for (int a = 0; a < 2; ++a)
            {
                v.UV0[a] = uv0.empty() ? 0.0f : uv0[i * 2 + size_t(a)];
                v.UV1[a] = uv1.empty() ? 0.0f : uv1[i * 2 + size_t(a)];
            }
            if (skinned)
                for (int k = 0; k < 4; ++k)
                {
                    const float joint = jointIndices[i * 4 + size_t(k)];
                    v.BoneWeights[k] = weights[i * 4 + size_t(k)];
                    // Only influences with a positive weight need a valid joint. Exporters may
                    // leave anything in unused slots, so those are stored as joint 0 instead of
                    // being refused.
                    if (v.BoneWeights[k] > 0.0f && !(joint >= 0.0f && joint < float(jointCount)))
                        return Fail("vertex joint outside the skin");
                    v.BoneIndices[k] = v.BoneWeights[k] > 0.0f ? uint8_t(joint) : 0;
                }
            mesh.Vertices.push_back(v);
        }

        std::vector<float> indices;
        if (primitive.indices >= 0)
        {
            if (!ReadAccessor(primitive.indices, TINYGLTF_TYPE_SCALAR, indices, nullptr))
                return false;
        }
        else
        {
            // A primitive without indices uses its vertices in order: 0, 1, 2 is the first
            // triangle, 3, 4, 5 the second.
            indices.resize(count);
            for (size_t i = 0; i < count; ++i)
                indices[i] = float(i);
        }
        if (indices.size() % 3 != 0)
            return Fail("index count is not a multiple of 3");

        granny_tri_material_group group;
        // Counted in triangles, not indices, and taken before this primitive's indices are added:
        // with 36 already present, the group starts at triangle 12.
        group.TriFirst = int32_t(mesh.Indices.size() / 3);
        group.TriCount = int32_t(indices.size() / 3);
        group.MaterialIndex = -1;
        for (float index : indices)
        {
            // Checked against this primitive's own vertex count, so it cannot reach another
            // primitive's vertices. Index 5 in a primitive that starts at vertex 100 is stored as
            // 105.
            if (!(index >= 0.0f && index < float(count)))
                return Fail("index outside its primitive");
            mesh.Indices.push_back(uint16_t(base + size_t(index)));
        }
        if (primitive.material >= 0)
        {
            if (size_t(primitive.material) >= m_file.Materials.size())
                return Fail("material index out of range");
            const auto found = bindingOfMaterial.find(primitive.material);
            // Groups refer to the mesh's binding list, not to the file's materials. Primitives
            // with materials 4, 7 and 4 get bindings 0, 1 and 0. A primitive without a material
            // keeps -1.
            if (found != bindingOfMaterial.end())
                group.MaterialIndex = found->second;
            else
            {
                group.MaterialIndex = int32_t(mesh.MaterialBindings.size());
                bindingOfMaterial[primitive.material] = group.MaterialIndex;
                mesh.MaterialBindings.push_back({m_file.Materials[size_t(primitive.material)].get()});
            }
        }
        // A primitive without triangles leaves no group, though its vertices and material binding
        // remain.
        if (group.TriCount > 0)
            mesh.Groups.push_back(group);
        return true;
    }

    // Fills one curve from a channel's sampler and raises the animation's duration to its last key
    // if that is later. Times has one entry per key and Values three or four floats per key,
    // depending on type.
    bool ReadCurve(const tinygltf::Animation& animation, const tinygltf::AnimationChannel& channel, int type,
                   granny_curve& curve, float& duration)
    {
        if (channel.sampler < 0 || size_t(channel.sampler) >= animation.samplers.size())
            return Fail("animation channel without sampler");
        const tinygltf::AnimationSampler& sampler = animation.samplers[size_t(channel.sampler)];
        size_t keyCount = 0, valueCount = 0;
        std::vector<float> values;
        if (!ReadAccessor(sampler.input, TINYGLTF_TYPE_SCALAR, curve.Times, &keyCount) ||
            !ReadAccessor(sampler.output, type, values, &valueCount))
            return false;
        const size_t width = type == TINYGLTF_TYPE_VEC4 ? 4 : 3;
        const bool cubic = sampler.interpolation == "CUBICSPLINE";
        // A cubic spline stores in-tangent, value and out-tangent for each key, so 5 keys need 15
        // output elements; the other modes need 5.
        if (valueCount != keyCount * (cubic ? 3 : 1))
            return Fail("animation keys and values differ in count");
        // Equal neighbouring times are allowed. The ascending order is also what makes the last
        // key the latest one for the duration below.
        for (size_t k = 1; k < keyCount; ++k)
            if (curve.Times[k] < curve.Times[k - 1])
                return Fail("animation key times go backwards");
        // Cubic splines keep their key values (between the two tangents) and play linearly.
        curve.Values.clear();
        for (size_t k = 0; k < keyCount; ++k)
        {
            // Offset in floats of the key's value. For key 2 of a cubic translation it is (2 * 3 +
            // 1) * 3 = 21, just past that key's in-tangent; without the spline it is 2 * 3 = 6.
            const size_t at = (cubic ? k * 3 + 1 : k) * width;
            curve.Values.insert(curve.Values.end(), values.begin() + long(at), values.begin() + long(at + width));
        }
        curve.Step = sampler.interpolation == "STEP";
        // back() needs at least one key, so an empty curve leaves the duration alone.
        if (keyCount > 0)
            duration = std::max(duration, curve.Times.back());
        return true;
    }

    // Gathers the channels of each animation into one track per target node. Tracks are tied to
    // bones by name only, so an animation can also be applied to another skeleton with the same
    // bone names.
    bool ReadAnimations()
    {
        for (const tinygltf::Animation& source : m_doc.animations)
        {
            auto animation = std::make_unique<granny_animation>();
            animation->Name = source.name;
            // Holds positions in Tracks rather than pointers, because adding a track may move the
            // ones already there.
            std::map<int, size_t> trackOfNode;
            for (const tinygltf::AnimationChannel& channel : source.channels)
            {
                if (channel.target_node < 0 || size_t(channel.target_node) >= m_doc.nodes.size())
                    return Fail("animation channel without target node");
                // Other paths, such as morph target weights, have no curve in granny_track and are
                // passed over without failing the file.
                if (channel.target_path != "translation" && channel.target_path != "rotation" &&
                    channel.target_path != "scale")
                    continue;
                auto found = trackOfNode.find(channel.target_node);
                if (found == trackOfNode.end())
                {
                    found = trackOfNode.emplace(channel.target_node, animation->Tracks.size()).first;
                    animation->Tracks.push_back({});
                    animation->Tracks.back().Name = NodeName(size_t(channel.target_node));
                }
                // Taken only after a new track has been added, since push_back could invalidate an
                // earlier reference. If two channels drive the same path of one node, the later
                // one replaces the curve.
                granny_track& track = animation->Tracks[found->second];
                const bool ok =
                    channel.target_path == "translation"
                        ? ReadCurve(source, channel, TINYGLTF_TYPE_VEC3, track.Position, animation->Duration)
                    : channel.target_path == "rotation"
                        ? ReadCurve(source, channel, TINYGLTF_TYPE_VEC4, track.Orientation, animation->Duration)
                        : ReadCurve(source, channel, TINYGLTF_TYPE_VEC3, track.Scale, animation->Duration);
                if (!ok)
                    return false;
            }
            m_file.Info.Animations.push_back(animation.get());
            m_file.Animations.push_back(std::move(animation));
        }
        return true;
    }

    // Borrowed from the caller, like m_file: both must outlive the reader.
    const tinygltf::Model& m_doc;
    granny_file& m_file;
    std::string m_error;
    // Parent node index for each node, -1 for roots. Filled by ReadNodes and used by ReadModel.
    std::vector<int> m_parent;
    // Rest transform of each node, by document index rather than bone index.
    std::vector<granny_transform> m_local;
    std::vector<int> m_roots;
};
} // namespace

// Used for rigid meshes in which no primitive has a second texture coordinate set.
const granny_data_type_definition GrannyPNT332VertexType[] = {
    {GrannyReal32Member, "Position", 3},
    {GrannyReal32Member, "Normal", 3},
    {GrannyReal32Member, "TextureCoordinates0", 2},
    {GrannyEndMember, nullptr, 0},
};

void granny_internal::Log(const std::string& message)
{
    if (g_logCallback)
        g_logCallback(message.c_str(), g_logUserData);
}

// Replaces the earlier callback. userData is handed back unchanged with each message, so it must
// stay valid while the callback is set; a null callback turns logging off.
void GrannySetLogCallback(granny_log_callback callback, void* userData)
{
    g_logCallback = callback;
    g_logUserData = userData;
}

// Returns a file the caller must release with GrannyFreeFile, or null after logging the reason.
// The bytes are needed only during the call.
granny_file* GrannyReadEntireFileFromMemory(uint32_t size, const void* bytes)
{
    // A glTF binary begins with a 12-byte header whose first four bytes are the magic. The size is
    // tested before memcmp so that a short buffer is not read past its end.
    if (!bytes || size < 12 || std::memcmp(bytes, "glTF", 4) != 0)
    {
        granny_internal::Log("model file: not a glTF binary container");
        return nullptr;
    }
    tinygltf::TinyGLTF loader;
    // Both sets of callbacks must be installed before loading, because tinygltf resolves buffers
    // and images while it parses.
    loader.SetImageLoader(SkipImage, nullptr);
    loader.SetFsCallbacks({NoFileExists, SamePath, NoRead, NoWrite, nullptr});
    tinygltf::Model doc;
    std::string error, warning;
    if (!loader.LoadBinaryFromMemory(&doc, &error, &warning, static_cast<const unsigned char*>(bytes), size, ""))
    {
        granny_internal::Log("model file: " + error);
        return nullptr;
    }
    // Owned here until the read succeeds, so an early return also destroys whatever was already
    // converted.
    auto file = std::make_unique<granny_file>();
    CReader reader(doc, *file);
    if (!reader.Read())
    {
        granny_internal::Log("model file: " + reader.Error());
        return nullptr;
    }
    return file.release();
}

// The result points into the file and must not be used after GrannyFreeFile.
granny_file_info* GrannyGetFileInfo(granny_file* file)
{
    return file ? &file->Info : nullptr;
}

// Section n sets bit n of the mask, so 3 sets 0x8. Numbers outside 0 to 31 are ignored, as the
// mask has no bit for them and such a shift would be undefined.
void GrannyFreeFileSection(granny_file* file, int32_t section)
{
    // The reader copies what it keeps out of the source document and drops the document at
    // once, so a section only records that it was released.
    if (file && section >= 0 && section < 32)
        file->FreedSections |= 1u << uint32_t(section);
}

void GrannyFreeFile(granny_file* file)
{
    // The temporary owner deletes the file and everything it holds on return; null is accepted and
    // does nothing.
    std::unique_ptr<granny_file> owned(file);
}
