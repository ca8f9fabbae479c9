// The grp script module: matrices, cameras, render-state presets, 2D and 3D primitives,
// colours, viewport, gamma, screenshots and text bars, over the drawing service.
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/TextBar.h"
#include "ui/ScreenShotPath.h"
#include "ui/script/GraphicScriptModules.h"
#include "ui/script/ScriptBinding.h"

#include <ctime>
#include <memory>

namespace
{
using namespace grpscript;

// Fixes the failure and service policy for entries that reach the drawing service, so a table row
// names only its function. A PyCFunction is a bare function pointer with no room for captured
// state, so each Fn is a template argument and gets its own instantiation. That is also why the
// lambdas in the table capture nothing and are turned into pointers with a unary plus.
template <auto Fn>
constexpr PyCFunction Draw = Bind<EFailure::RuntimeNone, EService::Graphic, Fn>;
// Has the same failure policy as Draw but asks for no service. It suits functions such as
// GenerateColor, which only packs four floats; an entry that begins to use Graphic() belongs under
// Draw.
template <auto Fn>
constexpr PyCFunction Pure = Bind<EFailure::RuntimeNone, EService::None, Fn>;

// localtime_r fills a struct owned by this function, where plain localtime would return a buffer
// shared by the whole process. The struct starts zeroed, so its fields are defined even if the
// conversion fails.
std::tm LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Gives the script a pair of a 0 or 1 flag and the path. The "N" format hands the new string's
// reference over to the tuple, so nothing is released here; with "O" that reference would leak. If
// the string is null, the whole build fails and null is returned.
PyObject* BuildScreenShotResult(bool saved, const std::string& path)
{
    return Py_BuildValue("(iN)", saved ? 1 : 0, Py_BuildText(path));
}

// Takes the raw tuple instead of typed parameters so that the error can name the axis that failed.
// X, Y and Z are read in that order and the first failure is the one reported. The matrix is
// touched only after all three have converted, so a bad call leaves it as it was.
PyObject* Translate(TArgs args)
{
    float x = 0, y = 0, z = 0;
    if (!PyTuple_GetFloat(args.tuple, 0, &x))
        return Py_RaiseRuntimeError("grp.Translate:Wrong X");
    if (!PyTuple_GetFloat(args.tuple, 1, &y))
        return Py_RaiseRuntimeError("grp.Translate:Wrong Y");
    if (!PyTuple_GetFloat(args.tuple, 2, &z))
        return Py_RaiseRuntimeError("grp.Translate:Wrong Z");
    CGraphicBase::Translate(x, y, z);
    return Py_BuildNone();
}

// A flag of 0 has two forms: with an empty path no folder was available and no save was tried,
// while with a path the save itself failed.
PyObject* SaveScreenShot()
{
    std::string folder;
    if (!CScreenShotPath::GetScreenShotFolder(&folder))
        return BuildScreenShotResult(false, "");
    // The two parts are joined as they are, so any separator between folder and file name has to
    // come from one of them.
    const std::string path = folder + CScreenShotPath::MakeFileName(LocalTime());
    return BuildScreenShotResult(Graphic().SaveScreenShot(path.c_str()), path);
}

// Reports in the same way as SaveScreenShot, but MakePrefixedPath builds the whole path from the
// script's prefix and the time. When it refuses the prefix, the drawing service is not called and
// the script gets 0 with an empty path.
PyObject* SaveScreenShotToPath(const std::string& prefix)
{
    std::string path;
    if (!CScreenShotPath::MakePrefixedPath(prefix, LocalTime(), &path))
        return BuildScreenShotResult(false, "");
    return BuildScreenShotResult(Graphic().SaveScreenShot(path.c_str()), path);
}

// Py_BuildValue makes a tuple whenever the format holds more than one item, so "fff" gives the
// same shape as "(fff)".
PyObject* BuildVector(const D3DXVECTOR3& v)
{
    return Py_BuildValue("fff", double(v.x), double(v.y), double(v.z));
}

// Serves both GetCameraPosition and GetTargetPosition, with the flag choosing between eye and
// target. When there is no camera manager or no current camera, the script still receives a tuple
// of three numbers, so code that unpacks it keeps working.
PyObject* CameraVector(bool eye)
{
    CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!camera)
        return BuildVector(D3DXVECTOR3());
    return BuildVector(eye ? camera->GetEye() : camera->GetTarget());
}

// Returns the new bar's handle, or 0 when the size is negative or Create fails. Until the last
// line the unique_ptr owns the bar, so the failing path frees it without further code.
int CreateBar(int width, int height, int fontSize, bool bold)
{
    auto bar = std::make_unique<CTextBar>(fontSize, bold);
    // The signs are tested before the casts because -1 would turn into 4294967295 as a uint32_t.
    // The tests short-circuit, so Create never sees such a size.
    if (width < 0 || height < 0 || !bar->Create(nullptr, uint32_t(width), uint32_t(height)))
        return 0;
    // Ownership passes to the handle table here; the script holds only the number and gives the
    // bar back through DestroyTextBar.
    return CGraphicScriptHandles::AddTextBar(std::move(bar));
}

// Every method, in the module's table order.
PyMethodDef s_methods[] = {
    {"InitScreenEffect", Draw<+[] { CGraphicBase::InitScreenEffect(); }>, METH_VARARGS, nullptr},
    {"Culling", Draw<+[] { Graphic().GetCullingManager().Process(); }>, METH_VARARGS, nullptr},
    {"ClearDepthBuffer", Draw<+[] { CScreen::ClearDepthBuffer(); }>, METH_VARARGS, nullptr},
    {"Identity", Draw<+[] { CScreen::Identity(); }>, METH_VARARGS, nullptr},
    {"GenerateColor", Pure<+[](float r, float g, float b, float a) { return TColor{CGraphicBase::MakeARGB(r, g, b, a)}; }>, METH_VARARGS,
     nullptr},
    {"PopState", Draw<+[] { Graphic().PopState(); }>, METH_VARARGS, nullptr},
    {"PushState", Draw<+[] { Graphic().PushState(); }>, METH_VARARGS, nullptr},
    {"PushMatrix", Draw<+[] { CGraphicBase::PushMatrix(); }>, METH_VARARGS, nullptr},
    {"PopMatrix", Draw<+[] { CGraphicBase::PopMatrix(); }>, METH_VARARGS, nullptr},
    {"Translate", Draw<Translate>, METH_VARARGS, nullptr},
    {"Rotate", Draw<+[](float degrees, float x, float y, float z) { CGraphicBase::Rotate(degrees, x, y, z); }>, METH_VARARGS, nullptr},
    {"SetColorRenderState", Pure<+[] {}>, METH_VARARGS, nullptr},
    {"SetAroundCamera", Draw<+[](float distance, float pitch, float rotation, float height) {
         CScreen::SetAroundCamera(distance, pitch, rotation, height);
     }>,
     METH_VARARGS, nullptr},
    {"SetPositionCamera", Draw<+[](float x, float y, float z, float distance, float pitch, float rotation) {
         CScreen::SetPositionCamera(x, y, z, distance, pitch, rotation);
     }>,
     METH_VARARGS, nullptr},
    {"SetEyeCamera", Draw<+[](float ex, float ey, float ez, float tx, float ty, float tz, float ux, float uy, float uz) {
         CScreen::SetEyeCamera(ex, ey, ez, tx, ty, tz, ux, uy, uz);
     }>,
     METH_VARARGS, nullptr},
    {"SetPerspective", Draw<+[](float fov, float aspect, float nearDistance, float farDistance) {
         CGraphicBase::SetPerspective(fov, aspect, nearDistance, farDistance);
     }>,
     METH_VARARGS, nullptr},
    {"SetOrtho2d", Draw<+[](float width, float height, float farDistance) { CGraphicBase::SetOrtho2D(width, height, farDistance); }>,
     METH_VARARGS, nullptr},
    {"SetOrtho3d", Draw<+[](float width, float height, float nearDistance, float farDistance) {
         CGraphicBase::SetOrtho3D(width, height, nearDistance, farDistance);
     }>,
     METH_VARARGS, nullptr},
    {"SetColor", Draw<+[](TColor color) { CScreen::SetDiffuseColor(color.value); }>, METH_VARARGS, nullptr},
    {"SetAlpha", Pure<+[](float) {}>, METH_VARARGS, nullptr},
    {"SetDiffuseColor", Draw<+[](float r, float g, float b, float a) { CScreen::SetDiffuseColorRGBA(r, g, b, a); }>, METH_VARARGS,
     nullptr},
    {"SetClearColor", Draw<+[](float r, float g, float b) { CScreen::SetClearColor(r, g, b, 1.0f); }>, METH_VARARGS, nullptr},
    {"GetCursorPosition3d", Draw<+[] {
         // Zeroed first, so the tuple holds defined numbers even if the call leaves one of them
         // unwritten.
         float x = 0, y = 0, z = 0;
         CScreen::GetCursorPosition(&x, &y, &z);
         return Py_BuildValue("(fff)", double(x), double(y), double(z));
     }>,
     METH_VARARGS, nullptr},
    {"SetCursorPosition", Draw<+[](int x, int y) { Graphic().SetCursorPosition(x, y); }>, METH_VARARGS, nullptr},
    {"RenderLine", Draw<+[](int x, int y, int w, int h) { CScreen::RenderLine2d(float(x), float(y), float(x + w), float(y + h), 0.0f); }>,
     METH_VARARGS, nullptr},
    {"RenderBox", Draw<+[](int x, int y, int w, int h) { CScreen::RenderBox2d(float(x), float(y), float(x + w), float(y + h), 0.0f); }>,
     METH_VARARGS, nullptr},
    {"RenderRoundBox", Draw<+[](int ix, int iy, int w, int h) {
         // Turns position and size into edges, then draws the outline as eight lines. With x 10, y
         // 20, w 100 and h 50, the right edge r is 110 and the bottom edge b is 70.
         const float x = float(ix), y = float(iy), r = float(ix + w), b = float(iy + h);
         // The four sides stop short of the corners. In the same example the top runs from (12,
         // 20) to (109, 20) and the left side from (10, 22) to (10, 68). The right side starts at
         // y + 1, here (110, 21), so it overlaps its upper corner line by one unit.
         CScreen::RenderLine2d(x + 2, y, r - 1, y, 0.0f);
         CScreen::RenderLine2d(x + 2, b, r - 1, b, 0.0f);
         CScreen::RenderLine2d(x, y + 2, x, b - 2, 0.0f);
         CScreen::RenderLine2d(r, y + 1, r, b - 2, 0.0f);
         // Four diagonals close the corners, each spanning two units across and two down. The top
         // left one joins (10, 22) to (12, 20) and the bottom right one joins (108, 70) to (110,
         // 68).
         CScreen::RenderLine2d(x, y + 2, x + 2, y, 0.0f);
         CScreen::RenderLine2d(x, b - 2, x + 2, b, 0.0f);
         CScreen::RenderLine2d(r - 2, y, r, y + 2, 0.0f);
         CScreen::RenderLine2d(r - 2, b, r, b - 2, 0.0f);
     }>,
     METH_VARARGS, nullptr},
    {"RenderBox3d", Draw<+[](float sx, float sy, float sz, float ex, float ey, float ez) { CScreen::RenderBox3d(sx, sy, sz, ex, ey, ez); }>,
     METH_VARARGS, nullptr},
    {"RenderBar", Draw<+[](int x, int y, int w, int h) { CScreen::RenderBar2d(float(x), float(y), float(x + w), float(y + h), 0.0f); }>,
     METH_VARARGS, nullptr},
    {"RenderBar3d", Draw<+[](int sx, int sy, int sz, int ex, int ey, int ez) {
         // The script gives two corners here and they pass through unchanged, whereas the last two
         // arguments of RenderBar are a width and a height that must be added to the position.
         CScreen::RenderBar3d(float(sx), float(sy), float(sz), float(ex), float(ey), float(ez));
     }>,
     METH_VARARGS, nullptr},
    {"RenderGradationBar", Bind<EFailure::BadArgument, EService::Graphic, +[](int x, int y, int w, int h, TColor start, TColor end) {
         // This row calls Bind directly because its failure policy is BadArgument, not the
         // RuntimeNone that Draw would give it.
         CScreen::RenderGradationBar2d(float(x), float(y), float(x + w), float(y + h), start.value, end.value, 0.0f);
     }>,
     METH_VARARGS, nullptr},
    {"RenderCube", Draw<+[](float sx, float sy, float sz, float ex, float ey, float ez) { CScreen::RenderCube(sx, sy, sz, ex, ey, ez); }>,
     METH_VARARGS, nullptr},
    {"RenderDownButton", Draw<+[](int x, int y, int w, int h) {
         // The service expects two corners, so the size is added to the position: 10, 20, 30, 40
         // from the script becomes 10, 20, 40, 60.
         Graphic().RenderDownButton(float(x), float(y), float(x + w), float(y + h));
     }>,
     METH_VARARGS, nullptr},
    {"RenderUpButton", Draw<+[](int x, int y, int w, int h) { Graphic().RenderUpButton(float(x), float(y), float(x + w), float(y + h)); }>,
     METH_VARARGS, nullptr},
    {"GetAvailableMemory", Draw<+[] { return PyLong_FromUnsignedLong(Graphic().GetAvailableMemory()); }>, METH_VARARGS, nullptr},
    {"SaveScreenShot", Draw<SaveScreenShot>, METH_VARARGS, nullptr},
    {"SaveScreenShotToPath", Draw<SaveScreenShotToPath>, METH_VARARGS, nullptr},
    {"SetGamma", Draw<+[](float factor) { Graphic().SetGamma(factor); }>, METH_VARARGS, nullptr},
    {"SetInterfaceRenderState", Draw<+[] { Graphic().SetInterfaceRenderState(); }>, METH_VARARGS, nullptr},
    {"SetGameRenderState", Draw<+[] { Graphic().SetGameRenderState(); }>, METH_VARARGS, nullptr},
    {"SetViewport", Draw<+[](float x, float y, float w, float h) {
         // The script's four numbers are fractions of the back buffer, which keeps its layout
         // independent of the resolution. On an 800x600 buffer, 0.5, 0, 0.5, 1 selects x 400, y 0,
         // width 400 and height 600, the right half.
         uint32_t width = 0, height = 0;
         CGraphicBase::GetBackBufferSize(&width, &height);
         Graphic().SetViewport(x * float(width), y * float(height), w * float(width), h * float(height));
     }>,
     METH_VARARGS, nullptr},
    {"RestoreViewport", Draw<+[] { Graphic().RestoreViewport(); }>, METH_VARARGS, nullptr},
    {"SetOmniLight", Draw<+[] { Graphic().SetOmniLight(); }>, METH_VARARGS, nullptr},
    {"GetCameraPosition", Draw<+[] { return CameraVector(true); }>, METH_VARARGS, nullptr},
    {"GetTargetPosition", Draw<+[] { return CameraVector(false); }>, METH_VARARGS, nullptr},
    {"CreateTextBar", Draw<+[](int width, int height) { return CreateBar(width, height, 12, false); }>, METH_VARARGS, nullptr},
    {"CreateBigTextBar", Draw<+[](int width, int height, int fontSize) { return CreateBar(width, height, fontSize, true); }>,
     METH_VARARGS, nullptr},
    {"DestroyTextBar", Draw<+[](TTextBarOrNone bar) { CGraphicScriptHandles::DeleteTextBar(bar.handle); }>, METH_VARARGS, nullptr},
    {"RenderTextBar", Draw<+[](TTextBarOrNone bar, int x, int y) {
         // The argument type admits a missing bar, so every text bar function that uses the
         // pointer tests it first and otherwise does nothing.
         if (bar.bar)
             bar.bar->Render(x, y);
     }>,
     METH_VARARGS, nullptr},
    {"TextBarTextOut", Draw<+[](TTextBarOrNone bar, int x, int y, const std::string& text) {
         // Only a pointer is passed on, with no length, so text holding a zero byte ends there.
         if (bar.bar)
             bar.bar->TextOut(x, y, text.c_str());
     }>,
     METH_VARARGS, nullptr},
    {"TextBarSetTextColor", Draw<+[](TTextBarOrNone bar, int r, int g, int b) {
         if (bar.bar)
             bar.bar->SetTextColor(r, g, b);
     }>,
     METH_VARARGS, nullptr},
    {"TextBarGetTextExtent", Draw<+[](TTextBarOrNone bar, const std::string& text) {
         // These stay 0 when there is no bar, so the script can always unpack two numbers and sees
         // an empty extent.
         int width = 0, height = 0;
         if (bar.bar)
             bar.bar->GetTextExtent(text.c_str(), &width, &height);
         return Py_BuildValue("ii", width, height);
     }>,
     METH_VARARGS, nullptr},
    {"ClearTextBar", Draw<+[](TTextBarOrNone bar) {
         if (bar.bar)
             bar.bar->ClearBar();
     }>,
     METH_VARARGS, nullptr},
    {"SetTextBarClipRect", Draw<+[](TTextBarOrNone bar, int left, int top, int right, int bottom) {
         // The braces fill RECT by position: left, top, right, bottom. The last two are edges, not
         // a width and a height.
         if (bar.bar)
             bar.bar->SetClipRect(RECT{left, top, right, bottom});
     }>,
     METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The size of -1 tells Python that the module keeps its state in globals and cannot be set up
// separately for each sub-interpreter. The definition is static because Python keeps pointers to
// it and to the method table for as long as the module lives.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "grp", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Returns a new reference, or null with a Python error set if the module could not be created.
PyObject* initgrp()
{
    return PyModule_Create(&s_module);
}
