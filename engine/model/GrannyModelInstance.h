#pragma once

#include "base/DynamicPool.h"
#include "graphics/GraphicCollisionObject.h"
#include "graphics/GraphicVertexBuffer.h"
#include "model/GrannyFlagCloth.h"
#include "model/GrannyLocalPose.h"
#include "model/GrannyMaterialPalette.h"
#include "model/GrannyModel.h"
#include "model/GrannyMotion.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One animated copy of a shared model: a runtime instance, a world pose (its own, or borrowed
// from the instance another controller keeps current), a mesh binding and a matrix per mesh,
// its own copy of the model's palette, a deform buffer, the motion state and an optional
// parent bone it hangs from. Instances come from a process-wide pool. Main thread only; the
// shared local pose and the picking boxes are scratch space, so nothing here is re-entrant.
class CGrannyModelInstance : public CGraphicCollisionObject
{
public:
    // Every body has one or more: they come from a slot pool of large pages, beside the
    // characters'. A derived class (a dungeon block) is of another size and goes to the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* at, std::size_t size);

    // The box of one bone binding, placed in world space, for picking.
    struct SBoundBox
    {
        float sx = 0.0f, sy = 0.0f, sz = 0.0f;
        float ex = 0.0f, ey = 0.0f, ez = 0.0f;
        int32_t meshIndex = 0;
        int32_t boneIndex = 0;
    };

    static constexpr uint32_t kDeformVertexFormat = CGrannyMesh::kVertexFormat;
    static constexpr uint32_t kDeformVertexSize = CGrannyMesh::kVertexSize;

    CGrannyModelInstance() = default;
    ~CGrannyModelInstance() override;

    static CGrannyModelInstance* New();
    static void Delete(CGrannyModelInstance* instance);
    static void DestroySystem();
    // Mode 1: every instance draws without vertex shaders (the only path this renderer has).
    static void SetGlobalShaderMode(int mode) { ms_globalShaderMode = mode; }
    static int GetGlobalShaderMode() { return ms_globalShaderMode; }

    void CreateFromModel(CGrannyModel* model, CGraphicVertexBuffer* sharedDeformBuffer,
                         CGrannyModelInstance** skeletonOwner);
    void CreateFromModel(CGrannyModel* model, CGraphicVertexBuffer* sharedDeformBuffer = nullptr);
    void Clear();
    bool IsEmpty() const;
    bool CreateDeviceObjects();
    void DestroyDeviceObjects();
    // Points at another shared deform buffer (the controller replaced its own).
    void SetSharedDeformBuffer(CGraphicVertexBuffer* buffer) { m_pkSharedDeformableVertexBuffer = buffer; }

    void SamplePose();
    void UpdateMeshMatrices(const D3DXMATRIX& world);
    void UpdatePose(const D3DXMATRIX& world);
    void Deform(const D3DXMATRIX& world);
    void UpdateTransform(D3DXMATRIX* matrix, float seconds);

    bool FindBoneIndex(const char* boneName, int* boneIndex) const;
    const D3DXMATRIX* GetBoneMatrixPointer(int bone) const;
    const D3DXMATRIX* GetCompositeBoneMatrixPointer(int bone) const;
    void SetParent(CGrannyModelInstance* parent, int boneIndex);
    bool AttachTo(CGrannyModelInstance* parent, const char* boneName);
    CGrannyModelInstance* GetParent() const { return m_pParent; }
    int GetParentBoneIndex() const { return m_parentBoneIndex; }

    void SetMaterialData(const char* textureFileName, const SModelMaterialData& data);
    void SetMaterialImagePointer(const char* textureFileName, CGraphicImage* image);
    void SetSpecularInfo(const char* textureFileName, bool enabled, float power);
    CGrannyMaterialPalette& GetMaterialPalette() { return m_kMtrlPal; }

    void GetBoundBox(D3DXVECTOR3* minimum, D3DXVECTOR3* maximum) const;
    bool Intersect(const D3DXMATRIX& world, float* distance) const;

    // Motion (every call does nothing without a runtime instance).
    void PlayMotion(const CGrannyMotion* motion, int loopCount, float speed);
    void BlendMotion(const CGrannyMotion* motion, float blendSeconds, int loopCount, float speed);
    void CopyMotion(CGrannyModelInstance* source, bool freeSourceControl);
    bool IsMotionPlaying() const;
    void SetMotionAtEnd();
    void UpdateModelClock(uint32_t frequency);
    void AdvanceTime(float seconds);
    void SetLocalTime(float seconds) { m_fLocalTime = seconds; }
    void ResetLocalTime() { m_fLocalTime = 0.0f; }
    float GetLocalTime() const { return m_fLocalTime; }
    float GetLastStep() const { return m_fSecondsElapsed; }
    granny_control* GetControl() const { return m_pgrnCtrl; }

    // Draw passes over the model's mesh lists: material type 0 or 1 with the materials' state
    // routines, the same lists with the two images simply bound, and every list untextured.
    void DrawOneTextureLists();
    void DrawTwoTextureLists();
    void DrawOneTextureListsBound();
    void DrawTwoTextureListsBound();
    void DrawUntextured();
    // The dungeon blocks' pass: the caller has bound the model's own vertex buffer and format
    // (the two-pair layout included); the meshes of the kind and material type draw with their
    // materials' two textures bound, or without textures.
    void DrawMeshesTextured(int meshType, int materialType);
    void DrawMeshesUntextured(int meshType, int materialType);

    CGrannyModel* GetModel() const { return m_pModel; }
    int32_t GetVertexCount() const { return m_pModel ? m_pModel->GetVertexCount() : 0; }
    CGraphicVertexBuffer* GetDeformBuffer() const;
    IDirect3DVertexBuffer9* GetDeformableD3DVertexBuffer() const;
    const int32_t* GetMeshBindingBoneIndices(int mesh) const;
    const granny_world_pose* GetWorldPose() const;
    const granny_model_instance* GetRuntimeInstance() const { return m_pgrnModelInstance; }
    const D3DXMATRIX* GetMeshMatrices() const { return m_meshMatrices.empty() ? nullptr : m_meshMatrices.data(); }

private:
    enum EPass
    {
        PASS_MATERIAL,
        PASS_BOUND,
        PASS_UNTEXTURED,
    };

    void DrawLists(int meshType, int materialType, EPass pass);
    void DrawBoundLists(int meshType, int materialType, EPass pass);
    // Deformed meshes first, then rigid ones, with the model vertex format.
    void DrawDeformThenRigid(int materialType, EPass pass);
    void DrawMesh(const CGrannyModel::TMeshNode& node, int materialType, EPass pass,
                  const CGrannyFlagCloth::SStreams& streams);
    // A group drawn with its material; flag cloth groups are replaced by the waving cloth.
    void DrawMaterialGroup(const CGrannyMesh& mesh, const CGrannyMesh::TTriGroupNode& group,
                           const CGrannyFlagCloth::SStreams& streams);
    void DrawGroup(const CGrannyMesh& mesh, int32_t firstIndex, int32_t triangleCount) const;
    bool DrawCloth(bool fourTriangleForm, const CGrannyFlagCloth::SStreams& streams) const;
    bool OwnsWorldPose() const { return m_pgrnWorldPoseReal != nullptr; }
    bool IsFlag(const char* name) const;
    // The flag models' correction of a mesh or bone matrix.
    D3DXMATRIX FlagCorrection(const D3DXMATRIX& matrix) const;

    CGrannyModel* m_pModel = nullptr;
    granny_model_instance* m_pgrnModelInstance = nullptr;
    granny_control* m_pgrnCtrl = nullptr;
    const granny_animation* m_pgrnAni = nullptr;
    std::vector<D3DXMATRIX> m_meshMatrices;
    CGrannyModelInstance* m_pParent = nullptr;
    int32_t m_parentBoneIndex = 0;
    float m_fLocalTime = 0.0f;
    float m_fSecondsElapsed = 0.0f;
    uint32_t m_dwOldUpdateFrame = 0;
    CGrannyMaterialPalette m_kMtrlPal;
    granny_world_pose* m_pgrnWorldPoseReal = nullptr;
    std::vector<granny_mesh_binding*> m_vct_pgrnMeshBinding;
    CGraphicVertexBuffer* m_pkSharedDeformableVertexBuffer = nullptr;
    CGraphicVertexBuffer m_kLocalDeformableVertexBuffer;
    SModelMaterialData m_kMaterialData;
    CGrannyModelInstance** m_ppkSkeletonInst = nullptr;

    static inline CDynamicPool<CGrannyModelInstance> ms_pool;
    static inline CGrannyLocalPose ms_localPose;
    static inline int ms_globalShaderMode = 0;
};
