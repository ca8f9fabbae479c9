#pragma once

#include "graphics/GraphicBase.h"
#include "world/SpeedTreeForest.h"

// The forest's drawing: all trees part by part, so that each tree file's buffers and textures
// are bound once per part, with fixed-function states (the two shader handles stay empty).
// The map manager owns the one object. Main thread only.
class CSpeedTreeDirectX : public CSpeedTreeForest, public CGraphicBase
{
public:
    enum EDrawFlags : uint32_t
    {
        kDrawBranches = 1,
        kDrawLeaves = 2,
        kDrawFronds = 4,
        kDrawBillboards = 8,
        kDrawAll = 15,
        kDrawNoCameraSimpleStages = 0x20,
        kDrawNoCamera = 0x40,
    };

    CSpeedTreeDirectX() = default;
    ~CSpeedTreeDirectX() override;

    void UploadMatrixConstants(uint32_t first, const float* values) override;
    void DrawForest(uint32_t flags) override;
    bool ResetDeviceState() override;
    void SetViewProjection(const D3DXVECTOR3& eye, const D3DXMATRIX& view, const D3DXMATRIX& projection) override;
    const D3DXMATRIX& GetCompoundMatrix() const { return m_compound; }

private:
    void SetForestStages(uint32_t flags);
    void DrawParts(uint32_t flags);

    IDirect3DVertexShader9* m_branchShader = nullptr;
    IDirect3DVertexShader9* m_leafShader = nullptr;
    D3DXMATRIX m_compound;
};
