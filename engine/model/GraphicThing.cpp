/*
 * Turns the bytes of a model file into arrays of models and motions that share the loaded runtime
 * file. OnLoad reads the file, then builds both arrays from its file info. The motions point into
 * that file, so OnClear drops both arrays before freeing it.
 */
#include "model/GraphicThing.h"

CGraphicThing::CGraphicThing(const char* fileName) : CResource(fileName) {}

CGraphicThing::~CGraphicThing()
{
    OnClear();
}

uint32_t CGraphicThing::Type()
{
    static const uint32_t type = CResource::StringToType("CGraphicThing");
    return type;
}

bool CGraphicThing::OnIsType(uint32_t type) const
{
    return type == Type() || CResource::OnIsType(type);
}

bool CGraphicThing::OnIsEmpty() const
{
    return m_pgrnFile == nullptr;
}

int CGraphicThing::GetModelCount() const
{
    return m_pgrnFileInfo ? static_cast<int>(m_pgrnFileInfo->Models.size()) : 0;
}

int CGraphicThing::GetMotionCount() const
{
    return m_pgrnFileInfo ? static_cast<int>(m_pgrnFileInfo->Animations.size()) : 0;
}

bool CGraphicThing::CheckMotionIndex(int index) const
{
    return m_pgrnFileInfo && index >= 0 && index < GetMotionCount();
}

CGrannyMotion* CGraphicThing::GetMotionPointer(int index) const
{
    if (!CheckMotionIndex(index) || !m_motions)
        return nullptr;
    return &m_motions[size_t(index)];
}

bool CGraphicThing::CreateDeviceObjects()
{
    for (int i = 0; m_models && i < GetModelCount(); ++i)
        m_models[size_t(i)].CreateDeviceObjects();
    return true;
}

void CGraphicThing::DestroyDeviceObjects()
{
    for (int i = 0; m_models && i < GetModelCount(); ++i)
        m_models[size_t(i)].DestroyDeviceObjects();
}

bool CGraphicThing::OnLoad(uint32_t size, const void* data)
{
    if (!data)
        return false;
    m_pgrnFile = GrannyReadEntireFileFromMemory(size, data);
    if (!m_pgrnFile)
        return false;
    m_pgrnFileInfo = GrannyGetFileInfo(m_pgrnFile);
    if (!m_pgrnFileInfo)
    {
        OnClear();
        return false;
    }
    // The results are not tested, because a file may hold only models or only animations and each
    // loader returns false for a count of zero.
    LoadModels();
    LoadMotions();
    return true;
}

bool CGraphicThing::LoadModels()
{
    const int count = GetModelCount();
    if (count <= 0)
        return false;
    const std::string fileName = GetFileName();
    // A name with a drive letter leaves the folder as it was; "a\b.gr2" sets it to "a\", and a
    // name without a backslash empties it.
    if (fileName.size() > 2 && fileName[1] != ':')
    {
        const size_t slash = fileName.rfind('\\');
        ms_modelTextureFolder = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
    }
    m_models = std::make_unique<CGrannyModel[]>(size_t(count));
    for (int i = 0; i < count; ++i)
        if (!m_models[size_t(i)].CreateFromRuntimeModel(m_pgrnFileInfo->Models[size_t(i)]))
            return false;
    // Runs only after each model has been built; a file without models returned earlier and keeps
    // these sections.
    for (int section : {1, 2, 4, 5})
        GrannyFreeFileSection(m_pgrnFile, section);
    return true;
}

bool CGraphicThing::LoadMotions()
{
    const int count = GetMotionCount();
    if (count <= 0)
        return false;
    m_motions = std::make_unique<CGrannyMotion[]>(size_t(count));
    for (int i = 0; i < count; ++i)
        m_motions[size_t(i)].BindRuntimeAnimation(m_pgrnFileInfo->Animations[size_t(i)]);
    return true;
}

void CGraphicThing::OnClear()
{
    // Setting both file pointers to null at the end lets this run again from the destructor.
    m_motions.reset();
    m_models.reset();
    if (m_pgrnFile)
        GrannyFreeFile(m_pgrnFile);
    m_pgrnFile = nullptr;
    m_pgrnFileInfo = nullptr;
}
