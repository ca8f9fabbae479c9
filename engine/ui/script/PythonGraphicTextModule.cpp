// The grpText script module: free-standing text instances by handle and the two text-splitting
// functions.
#include "resource/ResourceManager.h"
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"
#include "ui/TextLineSplit.h"
#include "ui/script/GraphicScriptModules.h"
#include "ui/script/ScriptBinding.h"

namespace
{
using namespace grpscript;

// Nearly every entry goes through this policy. The bodies use text.instance without a null test,
// so they depend on the TText conversion to turn away an unknown handle before they run.
template <auto Fn>
constexpr PyCFunction Text = Bind<EFailure::RuntimeNone, EService::Graphic, Fn>;
// For the two splitting functions, which work from a string and a width alone and need neither a
// text instance nor the drawing service.
template <auto Fn>
constexpr PyCFunction Pure = Bind<EFailure::RuntimeNone, EService::None, Fn>;

// Returns a handle, with 0 meaning that the handle table did not accept the instance. In that case
// nobody else holds it, so it is given back here through Delete, the counterpart of New. Otherwise
// it lives until the script calls Destroy.
int Generate()
{
    CGraphicTextInstance* instance = CGraphicTextInstance::New();
    const int32_t handle = CGraphicScriptHandles::AddText(instance);
    if (handle == 0)
        CGraphicTextInstance::Delete(instance);
    return handle;
}

// The script passes the name without its extension, so "arial" looks up "arial.fnt". A missing
// resource manager, a missing resource and a resource of another type all end the same way: a
// trace line is written and the text keeps the font it had.
void SetFontName(TText text, const std::string& fontName)
{
    const std::string resourceName = fontName + ".fnt";
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(resourceName.c_str()) : nullptr;
    if (!resource || !resource->IsType(CGraphicText::Type()))
    {
        TraceError("grpText.SetFontName(%s) - not a font", fontName.c_str());
        return;
    }
    // The IsType test above is what makes this static_cast valid, since the resource manager
    // returns only the base type.
    text.instance->SetFont(static_cast<CGraphicText*>(resource));
}

// One ARGB colour, or r, g, b as floats with an opaque alpha.
PyObject* SetFontColor(TText text, TArgs args)
{
    // The count includes the handle at index 0, so 2 means a handle and one packed colour, and 4
    // means a handle and three floats. That is why the values are read from index 1.
    const Py_ssize_t count = PyTuple_Size(args.tuple);
    if (count == 2)
    {
        unsigned int color = 0;
        if (!PyTuple_GetUnsignedInteger(args.tuple, 1, &color))
            return Fail(EFailure::RuntimeNone);
        text.instance->SetColor(color);
        return Py_BuildNone();
    }
    float r = 0, g = 0, b = 0;
    // The count is tested first, so the reads after it stay within the tuple. Any failure leaves
    // before the instance is touched, and no half-set colour can result.
    if (count != 4 || !PyTuple_GetFloat(args.tuple, 1, &r) || !PyTuple_GetFloat(args.tuple, 2, &g) || !PyTuple_GetFloat(args.tuple, 3, &b))
        return Fail(EFailure::RuntimeNone);
    text.instance->SetColorRGBA(r, g, b, 1.0f);
    return Py_BuildNone();
}

PyMethodDef s_methods[] = {
    {"Update", Text<+[](TText text) { text.instance->Update(); }>, METH_VARARGS, nullptr},
    {"Render", Text<+[](TText text) { text.instance->Render(); }>, METH_VARARGS, nullptr},
    {"Generate", Text<Generate>, METH_VARARGS, nullptr},
    {"Destroy", Text<+[](TText text) { CGraphicScriptHandles::DeleteText(text.handle); }>, METH_VARARGS, nullptr},
    {"SetFontName", Text<SetFontName>, METH_VARARGS, nullptr},
    {"SetFontColor", Text<SetFontColor>, METH_VARARGS, nullptr},
    {"SetOutLineColor", Text<+[](TText text, float r, float g, float b, float a) { text.instance->SetOutLineColor(r, g, b, a); }>,
     METH_VARARGS, nullptr},
    {"SetSecret", Text<+[](TText text, TFlag on) { text.instance->SetSecret(on.value); }>, METH_VARARGS, nullptr},
    {"SetOutline", Text<+[](TText text, TFlag on) { text.instance->SetOutline(on.value); }>, METH_VARARGS, nullptr},
    {"SetText", Text<+[](TText text, const std::string& value) { text.instance->SetText(value); }>, METH_VARARGS, nullptr},
    {"GetText", Text<+[](TText text) { return text.instance->GetText(); }>, METH_VARARGS, nullptr},
    {"GetSize", Text<+[](TText text) {
         // Zeroed so that the pair is defined whatever GetTextSize writes. Spaces and commas in
         // the format are ignored by Py_BuildValue, so this is a plain pair.
         int width = 0, height = 0;
         text.instance->GetTextSize(&width, &height);
         return Py_BuildValue("(i, i)", width, height);
     }>,
     METH_VARARGS, nullptr},
    {"SetPosition", Text<+[](TText text, int x, int y) { text.instance->SetPosition(float(x), float(y), 0.0f); }>, METH_VARARGS, nullptr},
    {"ShowCursor", Text<+[](TText text) { text.instance->ShowCursor(); }>, METH_VARARGS, nullptr},
    {"HideCursor", Text<+[](TText text) { text.instance->HideCursor(); }>, METH_VARARGS, nullptr},
    {"SetHorizontalAlign", Text<+[](TText text, int align) { text.instance->SetHorizontalAlign(align); }>, METH_VARARGS, nullptr},
    {"SetVerticalAlign", Text<+[](TText text, int align) { text.instance->SetVerticalAlign(align); }>, METH_VARARGS, nullptr},
    {"SetMax", Text<+[](TText text, int max) { text.instance->SetMax(max); }>, METH_VARARGS, nullptr},
    {"GetSplitingTextLineCount", Pure<+[](const std::string& text, int width) { return CTextLineSplit::CountLines(text, width); }>,
     METH_VARARGS, nullptr},
    {"GetSplitingTextLine", Pure<+[](const std::string& text, int width, int index) { return CTextLineSplit::GetLine(text, width, index); }>,
     METH_VARARGS, nullptr},
    {"PixelPositionToCharacterPosition", Text<+[](TText text, int x) { return text.instance->PixelPositionToCharacterPosition(x); }>,
     METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// Static because the module keeps pointers to the definition and its table; the all-null row above
// is what marks the table's end for Python.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "grpText", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// The caller receives a new reference, or null with a Python error set.
PyObject* initgrpText()
{
    return PyModule_Create(&s_module);
}
