#pragma once

// Everything the client knows about one race (one kind of character, monster or NPC model):
// its model files, smoke effects, body shapes and hair styles, the data attached to its bones,
// the bone of each equipment part, and its motions grouped by motion mode with combo tables
// and normal attacks. Filled by the race data file (".msm") and by the script registration
// calls; actors only read it. Objects come from a pool (New, Delete, DestroySystem) and own
// their motion modes and motion data. Main thread only.

#include "base/DynamicPool.h"
#include "base/TokenVector.h"
#include "model/MotionThings.h"
#include "tables/RaceDataRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CAttributeData;
class CGraphicThing;
class CRaceMotionData;
class CTextFileLoader;

class CRaceData
{
public:
    enum
    {
        SMOKE_NUM = 4,
        PART_MAX_NUM = 7,
    };

    struct SMotionVariant
    {
        uint8_t byPercentage = 0;
        // Owned by the resource cache.
        CGraphicThing* pMotion = nullptr;
        // Owned by the race data.
        CRaceMotionData* pMotionData = nullptr;
    };
    using TMotionVector = std::vector<SMotionVariant>;
    using TMotionVectorMap = std::map<uint16_t, TMotionVector>;

    struct SMotionModeData
    {
        virtual ~SMotionModeData() = default;

        int32_t wMotionModeIndex = 0;
        // The position of a variant in its vector is its sub number.
        TMotionVectorMap MotionVectorMap;
    };
    using TMotionModeDataMap = std::map<uint16_t, SMotionModeData*>;
    using TMotionModeDataIterator = TMotionModeDataMap::const_iterator;

    struct STextureSwap
    {
        int32_t iModelIndex = 0;
        // With '\' separators, as model files name their textures.
        std::string strSrc;
        std::string strDst;
    };

    struct SShapeData
    {
        // Empty keeps the base model.
        std::string strModelFileName;
        std::vector<STextureSwap> m_kVct_kSkin;
    };

    using TComboData = std::vector<uint32_t>;

    // Motion key: mode in bits 24 to 31, motion in bits 8 to 23, sub number in bits 0 to 7.
    static uint32_t MakeMotionKey(uint16_t mode, uint16_t motion, uint8_t sub)
    {
        return (uint32_t(mode & 0xff) << 24) | (uint32_t(motion & 0xffff) << 8) | sub;
    }

    static void CreateSystem(uint32_t raceCapacity, uint32_t modeCapacity);
    static CRaceData* New();
    static void Delete(CRaceData* data);
    static void DestroySystem();

    CRaceData();
    virtual ~CRaceData();

    CRaceData(const CRaceData&) = delete;
    CRaceData& operator=(const CRaceData&) = delete;

    void Destroy();
    void Initialize();
    void SetRace(uint32_t race) { m_dwRaceIndex = race; }
    uint32_t GetRace() const { return m_dwRaceIndex; }

    // False when the file cannot be read, a smoke entry is bad or the attaching data fail;
    // what was read before the failure stays.
    bool LoadRaceData(const char* fileName);
    // The same over a loader that already holds the file.
    bool ReadRaceData(CTextFileLoader& loader);

    const char* GetBaseModelFileName() const { return m_strBaseModelFileName.c_str(); }
    const char* GetAttributeFileName() const { return m_strAttributeFileName.c_str(); }
    const char* GetMotionListFileName() const { return m_strMotionListFileName.c_str(); }
    const char* GetTreeFileName() const { return m_strTreeFileName.c_str(); }
    bool IsTree() const { return !m_strTreeFileName.empty(); }
    const char* GetSmokeBoneName() const { return m_strSmokeBoneName.c_str(); }
    uint32_t GetSmokeEffectID(uint32_t smoke) const;
    CGraphicThing* GetBaseModelThing();
    CGraphicThing* GetLODModelThing() const { return m_pLODModelThing; }
    CAttributeData* GetAttributeDataPointer() const;

    uint32_t GetAttachingDataCount() const { return static_cast<uint32_t>(m_AttachingDataVector.size()); }
    bool GetAttachingData(uint32_t index, const NRaceData::SAttachingData** data) const;
    // Only records of the collision type that carry their collision data.
    bool GetCollisionDataPointer(uint32_t index, const NRaceData::SAttachingData** data) const;
    bool GetFirstCollisionData(const NRaceData::SAttachingData** data) const;

    void SetShapeModel(uint32_t shape, const char* modelFileName);
    void AppendShapeSkin(uint32_t shape, int32_t modelIndex, const char* sourceTexture, const char* targetTexture);
    void SetHairSkin(uint32_t hair, int32_t modelIndex, const char* modelFileName, const char* sourceTexture,
                     const char* targetTexture);
    const SShapeData* GetShapeData(uint32_t shape) const;
    const SShapeData* GetHairData(uint32_t hair) const;

    void RegisterAttachingBoneName(uint32_t part, const char* boneName);
    bool GetAttachingBoneName(uint32_t part, const char** boneName) const;

    void RegisterMotionMode(uint16_t mode);
    // Reads the motion script into a new motion data and appends the variant; gives the
    // motion's model resource (may be null), or null when the script or the mode is missing.
    CGraphicThing* RegisterMotionData(uint16_t mode, uint16_t motion, const char* fileName, uint8_t percentage = 100);
    // Appends a variant of the given model file without motion data.
    void RegisterMotion(uint16_t mode, uint16_t motion, const char* fileName, uint8_t percentage = 100);
    bool SetMotionRandomWeight(uint16_t mode, uint16_t motion, uint16_t sub, uint8_t percentage);
    bool GetMotionModeData(uint16_t mode, const SMotionModeData** data) const;
    bool GetMotionVector(uint16_t mode, uint16_t motion, const TMotionVector** motions) const;
    bool GetMotionData(uint16_t mode, uint16_t motion, uint16_t sub, CRaceMotionData** data) const;
    bool GetMotionData(uint32_t motionKey, CRaceMotionData** data) const;
    // Falls back to the horse mode for the mounted weapon modes, to the general mode otherwise.
    bool GetMotionKey(uint16_t mode, uint16_t motion, uint32_t* motionKey) const;
    bool CreateMotionModeIterator(TMotionModeDataIterator& it) const;
    // Every variant of every motion of every mode that has a motion thing, under its motion key,
    // in key order (a key met twice keeps its first thing): the motions each body of the race
    // shares. The race does not hold the list: it goes, and with it the references to the
    // motions, with the last body that shares it, as the bodies' own lists did; the next body
    // builds it again, as does the first one after the motions changed.
    TSharedMotionThings GetMotionThings() const;
    bool NextMotionModeIterator(TMotionModeDataIterator& it) const;

    void ReserveComboAttack(uint16_t mode, uint16_t comboType, uint32_t stepCount);
    void RegisterCombo(uint16_t mode, uint16_t comboType, uint32_t step, uint32_t motion);
    bool GetComboDataPointer(uint16_t mode, uint16_t comboType, const TComboData** combo) const;

    void RegisterNormalAttack(uint16_t mode, uint16_t motion);
    bool GetNormalAttackIndex(uint16_t mode, uint16_t* motion) const;

private:
    bool LoadSmokeFileNames(const TTokenVector& tokens);
    void LoadShapeData(CTextFileLoader& loader);
    void LoadShapeEntry(CTextFileLoader& loader, std::string& pathName);
    void LoadHairData(CTextFileLoader& loader);
    void LoadHairEntry(CTextFileLoader& loader, std::string& pathName);
    bool HasMotion(uint16_t mode, uint16_t motion) const;
    TMotionVector* FindOrAddMotionVector(uint16_t mode, uint16_t motion);

    static uint32_t MakeComboKey(uint16_t mode, uint16_t comboType) { return (uint32_t(mode) << 16) | comboType; }
    static CDynamicPool<CRaceData>& RacePool();
    static CDynamicPool<SMotionModeData>& ModePool();

    uint32_t m_dwRaceIndex = 0;
    uint32_t m_adwSmokeEffectID[SMOKE_NUM] = {};
    CGraphicThing* m_pBaseModelThing = nullptr;
    CGraphicThing* m_pLODModelThing = nullptr;
    std::string m_strBaseModelFileName;
    std::string m_strTreeFileName;
    std::string m_strAttributeFileName;
    std::string m_strMotionListFileName;
    std::string m_strSmokeBoneName;
    TMotionModeDataMap m_pMotionModeDataMap;
    mutable std::weak_ptr<const TMotionThings> m_motionThings;
    std::map<uint32_t, std::string> m_AttachingBoneNameMap;
    std::map<uint32_t, TComboData> m_ComboAttackDataMap;
    std::map<uint16_t, uint16_t> m_NormalAttackIndexMap;
    std::map<uint32_t, SShapeData> m_kMap_dwHairKey_kShape;
    std::map<uint32_t, SShapeData> m_kMap_dwShapeKey_kShape;
    std::vector<NRaceData::SAttachingData> m_AttachingDataVector;
};
