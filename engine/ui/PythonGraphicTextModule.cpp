// The grpText script module: free-standing text instances by handle and the two text-splitting
// functions.
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"
#include "resource/ResourceManager.h"
#include "ui/TextLineSplit.h"
#include "ui/UiModules.h"
#include "ui/script/ScriptBinding.h"

namespace
{
using namespace grpscript;

// Creates an instance and trades it for the integer handle that scripts pass to the other calls.
int Generate()
{
    CGraphicTextInstance* instance = CGraphicTextInstance::New();
    const int32_t handle = CGraphicScriptHandles::AddText(instance);
    // Handle 0 means the table did not take the instance. No script could ever name it for
    // Destroy, so it has to be deleted here or it would leak. The script then receives the 0.
    if (handle == 0)
        CGraphicTextInstance::Delete(instance);
    return handle;
}

// The script gives the name without its extension, so "title" is looked up as "title.fnt". A
// failed lookup is only traced: no Python error is raised here, and the instance keeps the font it
// had.
void SetFontName(TText text, const std::string& fontName)
{
    const std::string resourceName = fontName + ".fnt";
    CResourceManager* resources = CResourceManager::InstancePtr();
    // A missing resource manager is folded into the null resource case, so one test below covers
    // no manager, no resource and a resource of another type. The type test has to pass before the
    // static_cast, which checks nothing itself.
    CResource* resource = resources ? resources->GetResourcePointer(resourceName.c_str()) : nullptr;
    if (!resource || !resource->IsType(CGraphicText::Type()))
    {
        TraceError("grpText.SetFontName(%s) - not a font", fontName.c_str());
        return;
    }
    text.instance->SetFont(static_cast<CGraphicText*>(resource));
}

// One ARGB colour, or r, g, b as floats with an opaque alpha.
PyObject* SetFontColor(TText text, TArgs args)
{
    // The tuple still holds the text handle at index 0, so one colour makes a count of 2 and three
    // floats make a count of 4. The colour values therefore start at index 1.
    const Py_ssize_t count = PyTuple_Size(args.tuple);
    if (count == 2)
    {
        unsigned int color = 0;
        if (!PyTuple_GetUnsignedInteger(args.tuple, 1, &color))
            return NoneOnBadArgument();
        text.instance->SetColor(color);
        return Py_BuildNone();
    }
    float r = 0, g = 0, b = 0;
    // The count is tested first, so the reads run only on a tuple that is long enough. All three
    // floats must convert before the instance is touched, so a bad third value leaves the old
    // colour in place.
    if (count != 4 || !PyTuple_GetFloat(args.tuple, 1, &r) || !PyTuple_GetFloat(args.tuple, 2, &g) ||
        !PyTuple_GetFloat(args.tuple, 3, &b))
        return NoneOnBadArgument();
    text.instance->SetColorRGBA(r, g, b, 1.0f);
    return Py_BuildNone();
}

void Update(TText text)
{
    text.instance->Update();
}

void Render(TText text)
{
    text.instance->Render();
}

// Passes the handle rather than the instance, so the removal goes through the same table that
// Generate added it to.
void Destroy(TText text)
{
    CGraphicScriptHandles::DeleteText(text.handle);
}

void SetOutLineColor(TText text, float r, float g, float b, float a)
{
    text.instance->SetOutLineColor(r, g, b, a);
}

void SetSecret(TText text, TTruth on)
{
    text.instance->SetSecret(on.value);
}

void SetOutline(TText text, TTruth on)
{
    text.instance->SetOutline(on.value);
}

void SetText(TText text, const std::string& value)
{
    text.instance->SetText(value);
}

std::string GetText(TText text)
{
    return text.instance->GetText();
}

// Both sizes come back through pointers and reach the script as one (width, height) tuple.
PyObject* GetSize(TText text)
{
    int width = 0, height = 0;
    text.instance->GetTextSize(&width, &height);
    return Py_BuildValue("(i, i)", width, height);
}

// Scripts place text in whole units; the values are widened to float and the third coordinate is
// fixed at 0.
void SetPosition(TText text, int x, int y)
{
    text.instance->SetPosition(float(x), float(y), 0.0f);
}

void ShowCursor(TText text)
{
    text.instance->ShowCursor();
}

void HideCursor(TText text)
{
    text.instance->HideCursor();
}

void SetHorizontalAlign(TText text, int align)
{
    text.instance->SetHorizontalAlign(align);
}

void SetVerticalAlign(TText text, int align)
{
    text.instance->SetVerticalAlign(align);
}

void SetMax(TText text, int max)
{
    text.instance->SetMax(max);
}

// Works on the string alone, with no text handle. A script calls this first and then asks
// GetSplitingTextLine for the single lines; both calls need the same text and width, or the count
// and the indexes describe different splits.
int GetSplitingTextLineCount(const std::string& text, int width)
{
    return CTextLineSplit::CountLines(text, width);
}

std::string GetSplitingTextLine(const std::string& text, int width, int index)
{
    return CTextLineSplit::GetLine(text, width, index);
}

int PixelPositionToCharacterPosition(TText text, int x)
{
    return text.instance->PixelPositionToCharacterPosition(x);
}

// Maps script names to wrapped functions. The calls on text instances are bound with the
// HasGraphic condition, with NoneOnBadArgument as the answer to give otherwise, while the two
// splitting functions are bound without that condition. The last entry, with a null name, is where
// Python stops reading, so new entries must go above it.
PyMethodDef s_methods[] = {
    {"Update", BindWhenReady<HasGraphic, NoneOnBadArgument, Update>, METH_VARARGS, nullptr},
    {"Render", BindWhenReady<HasGraphic, NoneOnBadArgument, Render>, METH_VARARGS, nullptr},
    {"Generate", BindWhenReady<HasGraphic, NoneOnBadArgument, Generate>, METH_VARARGS, nullptr},
    {"Destroy", BindWhenReady<HasGraphic, NoneOnBadArgument, Destroy>, METH_VARARGS, nullptr},
    {"SetFontName", BindWhenReady<HasGraphic, NoneOnBadArgument, SetFontName>, METH_VARARGS, nullptr},
    {"SetFontColor", BindWhenReady<HasGraphic, NoneOnBadArgument, SetFontColor>, METH_VARARGS, nullptr},
    {"SetOutLineColor", BindWhenReady<HasGraphic, NoneOnBadArgument, SetOutLineColor>, METH_VARARGS, nullptr},
    {"SetSecret", BindWhenReady<HasGraphic, NoneOnBadArgument, SetSecret>, METH_VARARGS, nullptr},
    {"SetOutline", BindWhenReady<HasGraphic, NoneOnBadArgument, SetOutline>, METH_VARARGS, nullptr},
    {"SetText", BindWhenReady<HasGraphic, NoneOnBadArgument, SetText>, METH_VARARGS, nullptr},
    {"GetText", BindWhenReady<HasGraphic, NoneOnBadArgument, GetText>, METH_VARARGS, nullptr},
    {"GetSize", BindWhenReady<HasGraphic, NoneOnBadArgument, GetSize>, METH_VARARGS, nullptr},
    {"SetPosition", BindWhenReady<HasGraphic, NoneOnBadArgument, SetPosition>, METH_VARARGS, nullptr},
    {"ShowCursor", BindWhenReady<HasGraphic, NoneOnBadArgument, ShowCursor>, METH_VARARGS, nullptr},
    {"HideCursor", BindWhenReady<HasGraphic, NoneOnBadArgument, HideCursor>, METH_VARARGS, nullptr},
    {"SetHorizontalAlign", BindWhenReady<HasGraphic, NoneOnBadArgument, SetHorizontalAlign>, METH_VARARGS, nullptr},
    {"SetVerticalAlign", BindWhenReady<HasGraphic, NoneOnBadArgument, SetVerticalAlign>, METH_VARARGS, nullptr},
    {"SetMax", BindWhenReady<HasGraphic, NoneOnBadArgument, SetMax>, METH_VARARGS, nullptr},
    {"GetSplitingTextLineCount", BindOrNone<GetSplitingTextLineCount>, METH_VARARGS, nullptr},
    {"GetSplitingTextLine", BindOrNone<GetSplitingTextLine>, METH_VARARGS, nullptr},
    {"PixelPositionToCharacterPosition", BindWhenReady<HasGraphic, NoneOnBadArgument, PixelPositionToCharacterPosition>,
     METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// Static because Python keeps using the definition after the module is created. The -1 says that
// the module keeps its state in globals and does not support several interpreters.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "grpText", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Returns a new reference to the module, or null with a Python exception set if creation fails.
PyObject* initgrpText()
{
    return PyModule_Create(&s_module);
}
