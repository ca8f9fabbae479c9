#pragma once

#include "graphics/GraphicImageInstance.h"
#include "graphics/Screen.h"
#include "graphics/SkyObjectQuad.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The common part of the sky: faces made of quads, the textures they use (one image instance per
// file name, owned here), the cloud layer's matrices and scrolling, and the sky matrix that keeps
// the sky centred on the camera eye. Main thread only.
class CSkyObject : public CScreen
{
public:
    enum ERenderMode : uint8_t
    {
        SKY_RENDER_MODE_DIFFUSE = 1,
        SKY_RENDER_MODE_TEXTURE = 2,
    };

    struct Face
    {
        std::string name;
        std::string textureFileName;
        std::vector<CSkyObjectQuad> quads;
    };

    CSkyObject();
    ~CSkyObject() override;

    virtual void Destroy() = 0;
    virtual void Render() = 0;
    virtual void Update() = 0;
    virtual void StartTransition() {}

    // 2 draws the faces textured; any other value draws their colour gradients.
    void SetRenderMode(uint8_t mode) { m_renderMode = mode; }
    uint8_t GetRenderMode() const { return m_renderMode; }
    bool IsTransitionRunning() const { return m_transitionRunning; }

    const Face& GetCloudFace() const { return m_cloudFace; }
    const D3DXMATRIX& GetSkyMatrix() const { return m_skyMatrix; }
    const D3DXMATRIX& GetCloudMatrix() const { return m_cloudMatrix; }
    const D3DXMATRIX& GetCloudTextureMatrix() const { return m_cloudTextureMatrix; }
    D3DXVECTOR2 GetCloudScrollOffset() const { return m_cloudScrollOffset; }
    // The image drawn for a texture file name, or null.
    CGraphicImageInstance* FindTexture(const std::string& fileName) const;

protected:
    using TTextureMap = std::map<std::string, std::unique_ptr<CGraphicImageInstance>>;

    // One quad with the four corners in corner order, texture coordinates (0, 1), (0, 0),
    // (1, 1), (1, 0) and colour 0.
    static CSkyObjectQuad MakeQuad(const D3DXVECTOR3& c0, const D3DXVECTOR3& c1, const D3DXVECTOR3& c2,
                                   const D3DXVECTOR3& c3);
    // upper + lower bands of a side face standing on the edge from p0 to p1: the upper bands
    // cover z from 1 down to 0, the lower bands from 0 down to -1.
    static void MakeGradientQuads(Face& face, const D3DXVECTOR2& p0, const D3DXVECTOR2& p1, uint32_t upper,
                                  uint32_t lower);
    // An image instance for the file when it names an image; null otherwise.
    static std::unique_ptr<CGraphicImageInstance> LoadImage(const char* fileName);

    // Moves the sky and cloud matrices to the camera eye when it moved or a setter made them
    // dirty.
    void FollowCamera();
    // Stores the name and loads the image unless it is already in the texture map.
    void LoadTexture(const std::string& fileName, std::string& storedName);
    void StepCloudScroll();
    static uint32_t Now();

    Face m_cloudFace;
    TTextureMap m_textures;

    D3DXMATRIX m_cloudMatrix;
    D3DXMATRIX m_cloudTextureMatrix;
    float m_cloudHeight = 0.0f;
    D3DXVECTOR2 m_cloudTextureScale{1.0f, 1.0f};
    D3DXVECTOR2 m_cloudScrollSpeed{0.0f, 0.0f};
    D3DXVECTOR2 m_cloudScrollOffset{0.0f, 0.0f};
    uint32_t m_lastCloudScrollTime = 0;

    D3DXMATRIX m_skyMatrix;
    D3DXVECTOR3 m_skyScale{1.0f, 1.0f, 1.0f};
    D3DXVECTOR3 m_lastEye{0.0f, 0.0f, 0.0f};
    bool m_dirty = true;

    uint8_t m_renderMode = SKY_RENDER_MODE_DIFFUSE;
    bool m_transitionRunning = false;
};
