// Moving the main character to a global position: the map holding it is loaded, the main
// character, the camera and every character's height follow, and the heights are recomputed for
// a few frames while the map settles.
#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonMiniMap.h"
#include "interface/AbstractApplication.h"
#include "script/PythonUtils.h"
#include "world/MapOutdoor.h"
#include "world/PythonBackground.h"

#include <string>

namespace
{
// Frames after a warp in which every character's height is taken again.
constexpr uint32_t kWarpHeightUpdateFrames = 30;

// The parts of the map the player switched off stay off on the new map.
void ApplyMapPartSettings(CPythonBackground& background)
{
    background.RefreshShadowLevel();
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    if (!system)
        return;
    if (!system->GetTreeShow())
        background.SetVisiblePart(CMapOutdoor::PART_TREE, false);
    if (!system->GetStructureShow())
        background.SetVisiblePart(CMapOutdoor::PART_OBJECT, false);
    if (!system->GetShadowShow())
        background.SetShadowLevel(CPythonBackground::SHADOW_NONE);
}
} // namespace

void CPythonNetworkStream::Warp(int32_t x, int32_t y)
{
    CPythonBackground* background = CPythonBackground::InstancePtr();
    if (!background)
        return;
    background->Destroy();
    background->Initialize();
    background->Warp(x, y);
    // The atlas belongs to the map: each map entered shows its own.
    if (CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr())
        minimap->LoadAtlas();
    ApplyMapPartSettings(*background);

    int32_t localX = x;
    int32_t localY = y;
    background->GlobalPositionToLocalPosition(localX, localY);
    const float lx = static_cast<float>(localX);
    const float ly = static_cast<float>(localY);

    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr;
    TPixelPosition current;
    if (main)
        main->GetPixelPosition(&current);
    background->Update(lx, ly, current.z);

    const float height = background->GetCharacterHeight(lx, ly, current.z);
    if (IAbstractApplication* application = IAbstractApplication::GetSingletonPtr())
        application->SetCenterPosition(lx, ly, height);
    if (PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME))
    {
        const std::string& name = background->GetCurrentMapNameString();
        const std::string shown = name.empty() ? name : name.substr(1);
        PyCallObjectMethodVoid(window, "ShowMapName", Py_BuildValue("(Nii)", Py_BuildText(shown), localX, localY));
    }

    if (main)
        main->SetPixelPosition(TPixelPosition{lx, ly, height});
    if (characters)
        characters->UpdateAllInstanceHeights();
    m_warpHeightUpdateFrames = kWarpHeightUpdateFrames;
}

void CPythonNetworkStream::UpdateAfterWarp()
{
    if (m_warpHeightUpdateFrames == 0)
        return;
    --m_warpHeightUpdateFrames;
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        characters->UpdateAllInstanceHeights();
}
