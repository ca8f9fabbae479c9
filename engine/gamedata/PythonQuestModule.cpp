// The quest script module: the quest window reads the running quest list by list position. A
// bad argument list raises the bad-argument error; a position beyond the list raises a runtime
// error naming it.
#include "gamedata/GameDataModules.h"

#include "base/LogFile.h"
#include "config/ClientPath.h"
#include "gamedata/PythonQuest.h"
#include "graphics/GraphicImage.h"
#include "resource/ResourceManager.h"
#include "script/ScriptArguments.h"
#include "ui/GraphicScriptHandles.h"

#include <string>

namespace
{
using namespace scriptbind;

constexpr const char* kQuestIconFolder = "d:/quor vuva/ui/game/quest/questicon/";
constexpr const char* kDefaultQuestIcon = "season1/icon/scroll_open.tga";

CPythonQuest* Quests()
{
    return Require<CPythonQuest>("quest: the quest list");
}

// The entry at a list position, or null with the runtime error raised.
CPythonQuest::SQuestInstance* FindQuest(CPythonQuest& quests, int position)
{
    CPythonQuest::SQuestInstance* quest = nullptr;
    if (!quests.GetQuestInstancePtr(static_cast<uint32_t>(position), &quest))
    {
        Py_RaiseRuntimeError("Failed to find quest by index %d", position);
        return nullptr;
    }
    return quest;
}

// The icon's image handle; 0 when the image cannot be had. The icon name comes from the server
// and must stay inside the icon folder.
int QuestIconHandle(const std::string& iconFileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources)
        return 0;
    std::string fileName = kDefaultQuestIcon;
    if (!iconFileName.empty())
    {
        if (!IsClientRelativePath(iconFileName))
        {
            TraceError("quest.GetQuestData - quest icon %s is outside the icon folder", iconFileName.c_str());
            return 0;
        }
        fileName = kQuestIconFolder + iconFileName;
    }
    CResource* resource = resources->GetResourcePointer(fileName.c_str());
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return 0;
    return CGraphicScriptHandles::RegisterImageResource(static_cast<CGraphicImage*>(resource));
}

int GetQuestCount(CPythonQuest& quests)
{
    return quests.GetQuestCount();
}

PyObject* GetQuestData(CPythonQuest& quests, int position)
{
    const CPythonQuest::SQuestInstance* quest = FindQuest(quests, position);
    if (!quest)
        return nullptr;
    return Py_BuildValue("(NiNi)", Py_BuildText(quest->strTitle), QuestIconHandle(quest->strIconFileName),
                         Py_BuildText(quest->strCounterName), int(quest->iCounterValue));
}

PyObject* GetQuestIndex(CPythonQuest& quests, int position)
{
    const CPythonQuest::SQuestInstance* quest = FindQuest(quests, position);
    if (!quest)
        return nullptr;
    return PyLong_FromLong(long(quest->dwIndex));
}

PyObject* GetQuestLastTime(CPythonQuest& quests, int position)
{
    const CPythonQuest::SQuestInstance* quest = FindQuest(quests, position);
    if (!quest)
        return nullptr;
    return Py_BuildValue("(Ni)", Py_BuildText(quest->strClockName), int(quests.GetLeftTime(*quest)));
}

void Clear(CPythonQuest& quests)
{
    quests.Clear();
}

PyMethodDef s_methods[] = {
    {"GetQuestCount", BindOrRaise<GetQuestCount, Quests>, METH_VARARGS, nullptr},
    {"GetQuestData", BindOrRaise<GetQuestData, Quests>, METH_VARARGS, nullptr},
    {"GetQuestIndex", BindOrRaise<GetQuestIndex, Quests>, METH_VARARGS, nullptr},
    {"GetQuestLastTime", BindOrRaise<GetQuestLastTime, Quests>, METH_VARARGS, nullptr},
    {"Clear", BindOrRaise<Clear, Quests>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "quest", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

constexpr SConstant kConstants[] = {
    {"QUEST_MAX_NUM", CPythonQuest::QUEST_MAX_NUM},
};
} // namespace

PyObject* initquest()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
