#pragma once

#include "model/GrannyModel.h"
#include "model/GrannyMotion.h"
#include "platform/granny/GrannyRuntime.h"
#include "resource/Resource.h"

#include <cstdint>
#include <memory>
#include <string>

// The resource behind every model and motion file (".gr2"): the loaded runtime file with one
// CGrannyModel per model and one CGrannyMotion per animation, in file order. The resource
// cache loads it once and shares it by reference count. Main thread only.
class CGraphicThing : public CResource
{
public:
    explicit CGraphicThing(const char* fileName);
    ~CGraphicThing() override;

    static uint32_t Type();
    // The folder of the last model file loaded under a relative name (with its last '\\').
    static const std::string& GetModelTextureFolder() { return ms_modelTextureFolder; }

    bool CreateDeviceObjects() override;
    void DestroyDeviceObjects() override;

    int GetModelCount() const;
    int GetMotionCount() const;
    // Unchecked: callers test the index against GetModelCount first.
    CGrannyModel* GetModelPointer(int index) const { return &m_models[size_t(index)]; }
    bool CheckMotionIndex(int index) const;
    // Null past the animation count.
    CGrannyMotion* GetMotionPointer(int index) const;

protected:
    bool OnLoad(uint32_t size, const void* data) override;
    void OnClear() override;
    bool OnIsEmpty() const override;
    bool OnIsType(uint32_t type) const override;

private:
    bool LoadModels();
    bool LoadMotions();

    granny_file* m_pgrnFile = nullptr;
    granny_file_info* m_pgrnFileInfo = nullptr;
    std::unique_ptr<CGrannyModel[]> m_models;
    std::unique_ptr<CGrannyMotion[]> m_motions;

    static inline std::string ms_modelTextureFolder;
};
