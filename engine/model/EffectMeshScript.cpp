/*
 * Loads the settings of a mesh element from its script group and keeps one record per sub-mesh,
 * which the lookups then serve by index. OnLoadScript reads the group's own values, then walks its
 * child groups and lets LoadElement fill the record of the same index; ReserveMeshData builds
 * default records without a file. A load that returns false may leave part of the fields filled.
 * Table and record pointers handed out point into the record vector, so they hold only until the
 * next load, clear or ReserveMeshData.
 */
#include "model/EffectMeshScript.h"

#include "base/LogFile.h"
#include "resource/TextFileLoader.h"

CDynamicPool<CEffectMeshScript>& CEffectMeshScript::Pool()
{
    static CDynamicPool<CEffectMeshScript> pool;
    return pool;
}

CEffectMeshScript* CEffectMeshScript::New()
{
    return Pool().Alloc();
}

void CEffectMeshScript::Delete(CEffectMeshScript* script)
{
    script->Clear();
    Pool().Free(script);
}

void CEffectMeshScript::DestroySystem()
{
    Pool().Destroy();
}

uint32_t CEffectMeshScript::GetCreatedCount()
{
    return Pool().GetCreatedCount();
}

// An empty file name is what makes OnIsData answer false, so the name has to go along with the
// records.
void CEffectMeshScript::OnClear()
{
    m_isMeshAnimationLoop = 0;
    m_iMeshAnimationLoopCount = 0;
    m_fMeshAnimationFrameDelay = 0.02f;
    m_MeshDataVector.clear();
    m_strMeshFileName.clear();
}

bool CEffectMeshScript::OnLoadScript(CTextFileLoader& loader)
{
    if (!loader.GetTokenString("meshfilename", &m_strMeshFileName))
        return false;
    // A name with a colon counts as a full path and stays as it is; any other is taken relative to
    // the script's folder. With the script "effect/fire/burn.txt", "flame.mesh" becomes
    // "effect/fire/flame.mesh"; a script name without a slash adds nothing.
    if (m_strMeshFileName.find(':') == std::string::npos)
    {
        const std::string& scriptName = loader.GetFileName();
        const std::size_t slash = scriptName.find_last_of("/\\");
        if (slash != std::string::npos)
            m_strMeshFileName = scriptName.substr(0, slash + 1) + m_strMeshFileName;
    }

    if (!loader.GetTokenInteger("meshanimationloopenable", &m_isMeshAnimationLoop))
        return false;
    if (!loader.GetTokenInteger("meshanimationloopcount", &m_iMeshAnimationLoopCount))
        m_iMeshAnimationLoopCount = 0;
    if (!loader.GetTokenFloat("meshanimationframedelay", &m_fMeshAnimationFrameDelay))
        return false;

    int32_t elementCount = 0;
    if (!loader.GetTokenInteger("meshelementcount", &elementCount))
        return false;
    // Every element has its own child group: a count beyond them is a damaged file, refused
    // before anything is sized by it.
    if (elementCount < 0 || uint32_t(elementCount) > loader.GetChildNodeCount())
    {
        TraceError("CEffectMeshScript::OnLoadScript(%s) - bad element count %d", loader.GetFileName().c_str(),
                   elementCount);
        return false;
    }
    // Clearing first makes resize build every record anew; otherwise a second load would start
    // from the values of the first.
    m_MeshDataVector.clear();
    m_MeshDataVector.resize(std::size_t(elementCount));

    for (int32_t i = 0; i < elementCount; ++i)
    {
        if (!loader.SetChildNodeByIndex(uint32_t(i)))
            return false;
        // The result is held back so that the loader returns to the parent group on failure as
        // well as before the next index.
        const bool read = LoadElement(loader, m_MeshDataVector[std::size_t(i)]);
        loader.SetParentNode();
        if (!read)
            return false;
    }
    return true;
}

bool CEffectMeshScript::LoadElement(CTextFileLoader& loader, SMeshElementData& element)
{
    if (!loader.GetTokenByte("billboardtype", &element.byBillboardType) ||
        !loader.GetTokenDoubleWord("blendingenable", &element.bBlendingEnable) ||
        !loader.GetTokenByte("blendingsrctype", &element.byBlendingSrcType) ||
        !loader.GetTokenByte("blendingdesttype", &element.byBlendingDestType) ||
        !loader.GetTokenDoubleWord("textureanimationloopenable", &element.bTextureLoop) ||
        !loader.GetTokenFloat("textureanimationframedelay", &element.fTextureFrameDelay))
        return false;
    // The keys above are required and the first one missing ends the read; from here on a missing
    // key gets a default instead.
    if (!loader.GetTokenDoubleWord("textureanimationstartframe", &element.dwTextureStartFrame))
        element.dwTextureStartFrame = 0;
    if (!loader.GetTokenByte("coloroperationtype", &element.byColorOperationType))
        element.byColorOperationType = 4;
    float* c = element.fColorFactor;
    if (!loader.GetTokenColor("colorfactor", &c[0], &c[1], &c[2], &c[3]))
        c[0] = c[1] = c[2] = c[3] = 1.0f;
    // A missing key leaves the table untouched, hence the explicit clear. GetTimeEventBlendValue
    // reads an empty table as 0.
    if (!GetTokenTimeEventFloat(loader, "timeeventalpha", &element.TimeEventAlpha))
        element.TimeEventAlpha.clear();
    return true;
}

// An index out of range gives 0, the same as MESH_BILLBOARD_TYPE_NONE, so the answer alone does
// not reveal a bad index.
uint8_t CEffectMeshScript::GetBillboardType(uint32_t index) const
{
    return index < m_MeshDataVector.size() ? m_MeshDataVector[index].byBillboardType : 0;
}

bool CEffectMeshScript::isBlendingEnable(uint32_t index) const
{
    return index < m_MeshDataVector.size() && m_MeshDataVector[index].bBlendingEnable != 0;
}

uint8_t CEffectMeshScript::GetBlendingSrcType(uint32_t index) const
{
    return index < m_MeshDataVector.size() ? m_MeshDataVector[index].byBlendingSrcType : 0;
}

uint8_t CEffectMeshScript::GetBlendingDestType(uint32_t index) const
{
    return index < m_MeshDataVector.size() ? m_MeshDataVector[index].byBlendingDestType : 0;
}

bool CEffectMeshScript::GetColorFactor(uint32_t index, float color[4]) const
{
    if (index >= m_MeshDataVector.size())
        return false;
    for (int i = 0; i < 4; ++i)
        color[i] = m_MeshDataVector[index].fColorFactor[i];
    return true;
}

bool CEffectMeshScript::GetColorOperationType(uint32_t index, uint8_t* type) const
{
    if (index >= m_MeshDataVector.size())
        return false;
    *type = m_MeshDataVector[index].byColorOperationType;
    return true;
}

float CEffectMeshScript::GetTextureFrameDelay(uint32_t index) const
{
    return index < m_MeshDataVector.size() ? m_MeshDataVector[index].fTextureFrameDelay : 0.0f;
}

uint32_t CEffectMeshScript::GetTextureStartFrame(uint32_t index) const
{
    return index < m_MeshDataVector.size() ? m_MeshDataVector[index].dwTextureStartFrame : 0;
}

// True also for an empty table: the answer tells only whether the index exists.
bool CEffectMeshScript::GetTimeTableAlphaPointer(uint32_t index, const TTimeEventTableFloat** table) const
{
    if (index >= m_MeshDataVector.size())
        return false;
    *table = &m_MeshDataVector[index].TimeEventAlpha;
    return true;
}

bool CEffectMeshScript::GetMeshDataPointer(uint32_t index, const SMeshElementData** data) const
{
    if (index >= m_MeshDataVector.size())
        return false;
    *data = &m_MeshDataVector[index];
    return true;
}

void CEffectMeshScript::ReserveMeshData(uint32_t count)
{
    // Old records are dropped even when the count stays the same. The loop then overrides some of
    // the struct's own initialisers, such as blending and looping, which it switches on; the
    // colour factor stays at 1 and the alpha table empty.
    m_MeshDataVector.assign(count, SMeshElementData{});
    for (SMeshElementData& element : m_MeshDataVector)
    {
        element.byBillboardType = 0;
        element.bBlendingEnable = 1;
        element.byBlendingSrcType = 3;
        element.byBlendingDestType = 2;
        element.byColorOperationType = 4;
        element.bTextureLoop = 1;
        element.fTextureFrameDelay = 0.02f;
        element.dwTextureStartFrame = 0;
    }
}
