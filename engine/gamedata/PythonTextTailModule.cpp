// The textTail script module: the game window drives the name tails every frame through it,
// registers information bubbles and switches titles. A bad argument list does nothing and
// answers None.
#include "gamedata/GameDataModules.h"

#include "actor/InstanceBase.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonTextTail.h"
#include "graphics/Screen.h"
#include "script/ScriptArguments.h"

namespace
{
using namespace scriptbind;

// The getter that the rows of s_methods pass to BindOrNone: it supplies the CPythonTextTail
// reference each function here takes first, so none of them looks the instance up itself.
CPythonTextTail* TextTail()
{
    return Require<CPythonTextTail>("textTail: the name tails");
}

uint32_t Vid(int vid)
{
    // Scripts hand over signed integers while the name tails key on unsigned ones. The cast keeps
    // the bits, so -1 arrives as 4294967295 rather than being rejected here.
    return static_cast<uint32_t>(vid);
}

void Clear(CPythonTextTail& tails)
{
    tails.Clear();
}

void UpdateAllTextTail(CPythonTextTail& tails)
{
    tails.UpdateAllTextTail();
}

void UpdateShowingTextTail(CPythonTextTail& tails)
{
    tails.UpdateShowingTextTail();
}

void Render(CPythonTextTail& tails)
{
    tails.Render();
}

void ShowCharacterTextTail(CPythonTextTail& tails, int vid)
{
    tails.ShowCharacterTextTail(Vid(vid));
}

void ShowItemTextTail(CPythonTextTail& tails, int vid)
{
    tails.ShowItemTextTail(Vid(vid));
}

// The VID's tail position; without a tail, the main character's screen point at depth 0.
PyObject* GetPosition(CPythonTextTail& tails, int vid)
{
    // Starting at zero keeps the returned tuple well defined when there is neither a tail nor a
    // main character to project. The script gets three floats in either case.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    if (!tails.GetTextTailPosition(Vid(vid), &x, &y, &z))
    {
        CPythonPlayer* player = CPythonPlayer::InstancePtr();
        // The player object and its main instance can each be absent, so both are tested before
        // the position is read.
        if (CInstanceBase* main = player ? player->GetMainInstance() : nullptr)
        {
            const D3DXVECTOR3& position = main->GetGraphicThingInstanceRef().GetPosition();
            // The projection writes x and y alone; z is passed in as a world height and is not an
            // output here.
            CScreen::ProjectPosition(position.x, position.y, position.z, &x, &y);
        }
    }
    return Py_BuildValue("(fff)", x, y, z);
}

int IsChat(CPythonTextTail& tails, int vid)
{
    // The script sees an integer, 1 or 0, not a Python bool.
    return tails.IsChatTextTail(Vid(vid)) ? 1 : 0;
}

void ArrangeTextTail(CPythonTextTail& tails)
{
    tails.ArrangeTextTail();
}

void HideAllTextTail(CPythonTextTail& tails)
{
    tails.HideAllTextTail();
}

void ShowAllTextTail(CPythonTextTail& tails)
{
    tails.ShowAllTextTail();
}

int Pick(CPythonTextTail& tails, int x, int y)
{
    // The result goes back unchanged, so the script must interpret the same values that
    // CPythonTextTail::Pick returns, including its answer for a miss.
    return tails.Pick(x, y);
}

void SelectItemName(CPythonTextTail& tails, int vid)
{
    tails.SelectItemName(Vid(vid));
}

void EnablePKTitle(CPythonTextTail& tails, int enable)
{
    tails.EnablePKTitle(enable);
}

void UpdateNameOutlineForAll(CPythonTextTail& tails)
{
    tails.UpdateNameOutlineForAll();
}

void RegisterCharacterTextTail(CPythonTextTail& tails, int guildID, int vid)
{
    // The script passes the guild before the VID and has no say in the colour or the last
    // argument: the tail is registered in opaque white with a fixed 10.0.
    tails.RegisterCharacterTextTail(static_cast<uint32_t>(guildID), Vid(vid), D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f},
                                    10.0f);
}

void RegisterChatTail(CPythonTextTail& tails, int vid, const std::string& text)
{
    // The pointer is borrowed from text, which lives for the duration of this call, and a zero
    // byte inside the string ends the text early.
    tails.RegisterChatTail(Vid(vid), text.c_str());
}

void RegisterInfoTail(CPythonTextTail& tails, int vid, const std::string& text)
{
    tails.RegisterInfoTail(Vid(vid), text.c_str());
}

void AttachTitle(CPythonTextTail& tails, int vid, const std::string& text, float r, float g, float b)
{
    // The script chooses red, green and blue as floats, where 1.0 is full intensity; alpha is
    // fixed at 1.0, so a title is opaque.
    tails.AttachTitle(Vid(vid), text.c_str(), D3DCOLORVALUE{r, g, b, 1.0f});
}

// The string in a row is the name scripts call, and the template arguments pair the function with
// its getter. A new function needs a row here to be reachable, placed before the all-null row,
// which is where Python stops reading.
PyMethodDef s_methods[] = {
    {"Clear", BindOrNone<Clear, TextTail>, METH_VARARGS, nullptr},
    {"UpdateAllTextTail", BindOrNone<UpdateAllTextTail, TextTail>, METH_VARARGS, nullptr},
    {"UpdateShowingTextTail", BindOrNone<UpdateShowingTextTail, TextTail>, METH_VARARGS, nullptr},
    {"Render", BindOrNone<Render, TextTail>, METH_VARARGS, nullptr},
    {"ShowCharacterTextTail", BindOrNone<ShowCharacterTextTail, TextTail>, METH_VARARGS, nullptr},
    {"ShowItemTextTail", BindOrNone<ShowItemTextTail, TextTail>, METH_VARARGS, nullptr},
    {"GetPosition", BindOrNone<GetPosition, TextTail>, METH_VARARGS, nullptr},
    {"IsChat", BindOrNone<IsChat, TextTail>, METH_VARARGS, nullptr},
    {"ArrangeTextTail", BindOrNone<ArrangeTextTail, TextTail>, METH_VARARGS, nullptr},
    {"HideAllTextTail", BindOrNone<HideAllTextTail, TextTail>, METH_VARARGS, nullptr},
    {"ShowAllTextTail", BindOrNone<ShowAllTextTail, TextTail>, METH_VARARGS, nullptr},
    {"Pick", BindOrNone<Pick, TextTail>, METH_VARARGS, nullptr},
    {"SelectItemName", BindOrNone<SelectItemName, TextTail>, METH_VARARGS, nullptr},
    {"EnablePKTitle", BindOrNone<EnablePKTitle, TextTail>, METH_VARARGS, nullptr},
    {"UpdateNameOutlineForAll", BindOrNone<UpdateNameOutlineForAll, TextTail>, METH_VARARGS, nullptr},
    {"RegisterCharacterTextTail", BindOrNone<RegisterCharacterTextTail, TextTail>, METH_VARARGS, nullptr},
    {"RegisterChatTail", BindOrNone<RegisterChatTail, TextTail>, METH_VARARGS, nullptr},
    {"RegisterInfoTail", BindOrNone<RegisterInfoTail, TextTail>, METH_VARARGS, nullptr},
    {"AttachTitle", BindOrNone<AttachTitle, TextTail>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The -1 tells Python that the module keeps no state of its own per interpreter. The definition
// and the method table have static storage because the created module goes on pointing at them.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "textTail", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* inittextTail()
{
    // Hands the caller a new reference, or null with a Python error set when creation fails.
    return PyModule_Create(&s_module);
}
