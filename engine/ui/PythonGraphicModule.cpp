// The grp script module: matrices, cameras, render-state presets, 2D and 3D primitives,
// colours, viewport, gamma, screenshots and text bars, over the drawing service.
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/TextBar.h"
#include "ui/ScreenShotPath.h"
#include "ui/UiModules.h"
#include "ui/script/ScriptBinding.h"

#include <ctime>
#include <memory>

namespace
{
using namespace grpscript;

// Uses localtime_r, which fills the caller's structure, so the result does not depend on the
// static buffer that localtime shares between calls.
std::tm LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Gives scripts a pair of a 0 or 1 flag and the path. The N format hands the new text object over
// to the tuple; O would add a reference and leak it. If writing the file fails, the pair still
// holds the path that was tried.
PyObject* BuildScreenShotResult(bool saved, const std::string& path)
{
    return Py_BuildValue("(iN)", saved ? 1 : 0, Py_BuildText(path));
}

// Reads the raw argument tuple itself so that the error can name the bad coordinate. The checks
// run in the order x, y, z and stop at the first failure, before the matrix is touched.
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

PyObject* SaveScreenShot()
{
    std::string folder;
    // Without a folder nothing is written, and the script receives 0 with an empty path rather
    // than an exception.
    if (!CScreenShotPath::GetScreenShotFolder(&folder))
        return BuildScreenShotResult(false, "");
    // Folder and name are joined as they are, so the separator has to be part of one of them.
    const std::string path = folder + CScreenShotPath::MakeFileName(LocalTime());
    return BuildScreenShotResult(Graphic().SaveScreenShot(path.c_str()), path);
}

PyObject* SaveScreenShotToPath(const std::string& prefix)
{
    std::string path;
    // The path helper may refuse the prefix; then no file is written and the result is the same
    // pair as for a missing folder.
    if (!CScreenShotPath::MakePrefixedPath(prefix, LocalTime(), &path))
        return BuildScreenShotResult(false, "");
    return BuildScreenShotResult(Graphic().SaveScreenShot(path.c_str()), path);
}

PyObject* BuildVector(const D3DXVECTOR3& v)
{
    // Several format units build a tuple even without parentheses, so this returns three numbers.
    // The casts spell out the double that a variadic call passes for a float anyway.
    return Py_BuildValue("fff", double(v.x), double(v.y), double(v.z));
}

// Shared by GetCameraPosition and GetTargetPosition; eye selects which point is read. A missing
// camera manager or current camera gives a default-constructed vector instead of an error.
PyObject* CameraVector(bool eye)
{
    CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!camera)
        return BuildVector(D3DXVECTOR3());
    return BuildVector(eye ? camera->GetEye() : camera->GetTarget());
}

// Returns a handle, or 0 if the size is negative or the bar cannot be created. The unique_ptr
// frees the bar on the failing path; on success ownership moves to the handle table.
int CreateBar(int width, int height, int fontSize, bool bold)
{
    auto bar = std::make_unique<CTextBar>(fontSize, bold);
    // The sign checks must come before the casts: a width of -1 would turn into 4294967295.
    if (width < 0 || height < 0 || !bar->Create(nullptr, uint32_t(width), uint32_t(height)))
        return 0;
    return CGraphicScriptHandles::AddTextBar(std::move(bar));
}

void InitScreenEffect()
{
    CGraphicBase::InitScreenEffect();
}

void Culling()
{
    // Runs the culling manager that the drawing service owns, so scripts decide when culling takes
    // place.
    Graphic().GetCullingManager().Process();
}

void ClearDepthBuffer()
{
    CScreen::ClearDepthBuffer();
}

void Identity()
{
    CScreen::Identity();
}

// Packs four channels into one value, which SetColor and RenderGradationBar accept. It needs only
// the static MakeARGB and not the service, so its table entry has no HasGraphic check.
TColor GenerateColor(float r, float g, float b, float a)
{
    return TColor{CGraphicBase::MakeARGB(r, g, b, a)};
}

// Restores the view and projection saved by the last PushState. An extra call without a matching
// push changes nothing.
void PopState()
{
    Graphic().PopState();
}

void PushState()
{
    Graphic().PushState();
}

// Works through CGraphicBase and not through the service's stack, so it must be paired with
// PopMatrix; PopState does not undo it.
void PushMatrix()
{
    CGraphicBase::PushMatrix();
}

void PopMatrix()
{
    CGraphicBase::PopMatrix();
}

void Rotate(float degrees, float x, float y, float z)
{
    CGraphicBase::Rotate(degrees, x, y, z);
}

// Has no effect; its table entry keeps the name callable from scripts.
void SetColorRenderState() {}

void SetAroundCamera(float distance, float pitch, float rotation, float height)
{
    CScreen::SetAroundCamera(distance, pitch, rotation, height);
}

void SetPositionCamera(float x, float y, float z, float distance, float pitch, float rotation)
{
    CScreen::SetPositionCamera(x, y, z, distance, pitch, rotation);
}

void SetEyeCamera(float ex, float ey, float ez, float tx, float ty, float tz, float ux, float uy, float uz)
{
    CScreen::SetEyeCamera(ex, ey, ez, tx, ty, tz, ux, uy, uz);
}

void SetPerspective(float fov, float aspect, float nearDistance, float farDistance)
{
    CGraphicBase::SetPerspective(fov, aspect, nearDistance, farDistance);
}

void SetOrtho2d(float width, float height, float farDistance)
{
    CGraphicBase::SetOrtho2D(width, height, farDistance);
}

void SetOrtho3d(float width, float height, float nearDistance, float farDistance)
{
    CGraphicBase::SetOrtho3D(width, height, nearDistance, farDistance);
}

// Takes a packed colour and sets the same diffuse colour as SetDiffuseColor does from four
// channels, so the later of the two calls wins. It stays in force for the shapes drawn afterwards.
void SetColor(TColor color)
{
    CScreen::SetDiffuseColor(color.value);
}

// Accepts a number and ignores it. Transparency comes from the alpha given to SetDiffuseColor or
// packed into the colour for SetColor.
void SetAlpha(float) {}

void SetDiffuseColor(float r, float g, float b, float a)
{
    CScreen::SetDiffuseColorRGBA(r, g, b, a);
}

void SetClearColor(float r, float g, float b)
{
    // Scripts give no alpha here; the clear colour is fixed as opaque.
    CScreen::SetClearColor(r, g, b, 1.0f);
}

PyObject* GetCursorPosition3d()
{
    // The zeros are what the script receives for a coordinate that the call below does not fill
    // in.
    float x = 0, y = 0, z = 0;
    CScreen::GetCursorPosition(&x, &y, &z);
    return Py_BuildValue("(fff)", double(x), double(y), double(z));
}

void SetCursorPosition(int x, int y)
{
    Graphic().SetCursorPosition(x, y);
}

// The last two arguments are an offset from the start and not an end point: RenderLine(10, 20, 30,
// 40) runs from (10, 20) to (40, 60). Negative values draw to the left or upwards.
void RenderLine(int x, int y, int w, int h)
{
    CScreen::RenderLine2d(float(x), float(y), float(x + w), float(y + h), 0.0f);
}

void RenderBox(int x, int y, int w, int h)
{
    CScreen::RenderBox2d(float(x), float(y), float(x + w), float(y + h), 0.0f);
}

// Draws four edges and four diagonals that cut each corner by two pixels. For a 20 x 10 box at (0,
// 0), the top edge runs from x 2 to 19 and the upper left cut joins (0, 2) and (2, 0). Below four
// pixels in width or height the cuts on opposite sides cross.
void RenderRoundBox(int ix, int iy, int w, int h)
{
    const float x = float(ix), y = float(iy), r = float(ix + w), b = float(iy + h);
    CScreen::RenderLine2d(x + 2, y, r - 1, y, 0.0f);
    CScreen::RenderLine2d(x + 2, b, r - 1, b, 0.0f);
    CScreen::RenderLine2d(x, y + 2, x, b - 2, 0.0f);
    CScreen::RenderLine2d(r, y + 1, r, b - 2, 0.0f);
    CScreen::RenderLine2d(x, y + 2, x + 2, y, 0.0f);
    CScreen::RenderLine2d(x, b - 2, x + 2, b, 0.0f);
    CScreen::RenderLine2d(r - 2, y, r, y + 2, 0.0f);
    CScreen::RenderLine2d(r - 2, b, r, b - 2, 0.0f);
}

void RenderBox3d(float sx, float sy, float sz, float ex, float ey, float ez)
{
    CScreen::RenderBox3d(sx, sy, sz, ex, ey, ez);
}

void RenderBar(int x, int y, int w, int h)
{
    CScreen::RenderBar2d(float(x), float(y), float(x + w), float(y + h), 0.0f);
}

// Takes two opposite corners, whereas the 2D RenderBar takes a corner and a size.
void RenderBar3d(int sx, int sy, int sz, int ex, int ey, int ez)
{
    CScreen::RenderBar3d(float(sx), float(sy), float(sz), float(ex), float(ey), float(ez));
}

// Both colours are packed values as returned by GenerateColor. This is the one entry in the table
// bound with Py_BadArgument; the other entries behind HasGraphic use NoneOnBadArgument.
void RenderGradationBar(int x, int y, int w, int h, TColor start, TColor end)
{
    CScreen::RenderGradationBar2d(float(x), float(y), float(x + w), float(y + h), start.value, end.value, 0.0f);
}

void RenderCube(float sx, float sy, float sz, float ex, float ey, float ez)
{
    CScreen::RenderCube(sx, sy, sz, ex, ey, ez);
}

// Takes a size and converts it to the edges the service expects. The service draws the frame in
// its own light and dark colours and leaves the diffuse colour changed, so a script must set its
// colour again before drawing more.
void RenderDownButton(int x, int y, int w, int h)
{
    Graphic().RenderDownButton(float(x), float(y), float(x + w), float(y + h));
}

void RenderUpButton(int x, int y, int w, int h)
{
    Graphic().RenderUpButton(float(x), float(y), float(x + w), float(y + h));
}

PyObject* GetAvailableMemory()
{
    // The unsigned conversion matters for large amounts: 3 GB is 3221225472, which would be
    // negative as a signed 32-bit number.
    return PyLong_FromUnsignedLong(Graphic().GetAvailableMemory());
}

void SetGamma(float factor)
{
    Graphic().SetGamma(factor);
}

void SetInterfaceRenderState()
{
    // Also replaces the view, projection and world transforms, so a script that needs the 3D
    // camera afterwards has to set it again; SetGameRenderState does not bring it back.
    Graphic().SetInterfaceRenderState();
}

void SetGameRenderState()
{
    Graphic().SetGameRenderState();
}

// Takes fractions of the back buffer, not pixels. With a 1280 x 720 buffer, (0.5, 0, 0.5, 1)
// becomes the right half: x 640, y 0, width 640, height 720. If the size stays 0, the service logs
// an error and keeps the current viewport.
void SetViewport(float x, float y, float w, float h)
{
    uint32_t width = 0, height = 0;
    CGraphicBase::GetBackBufferSize(&width, &height);
    Graphic().SetViewport(x * float(width), y * float(height), w * float(width), h * float(height));
}

void RestoreViewport()
{
    // Goes back one step only: after two SetViewport calls in a row, this returns to the first
    // one's viewport and not to the one before it.
    Graphic().RestoreViewport();
}

void SetOmniLight()
{
    Graphic().SetOmniLight();
}

PyObject* GetCameraPosition()
{
    return CameraVector(true);
}

PyObject* GetTargetPosition()
{
    return CameraVector(false);
}

// A bar with the fixed font size 12 and normal weight; CreateBigTextBar lets the script choose the
// size and is bold. Both return 0 on failure, so scripts should test the handle.
int CreateTextBar(int width, int height)
{
    return CreateBar(width, height, 12, false);
}

int CreateBigTextBar(int width, int height, int fontSize)
{
    return CreateBar(width, height, fontSize, true);
}

// Passes the handle on without looking at bar.bar, so the table also gets handles that have no bar
// behind them.
void DestroyTextBar(TTextBarOrNone bar)
{
    CGraphicScriptHandles::DeleteTextBar(bar.handle);
}

void RenderTextBar(TTextBarOrNone bar, int x, int y)
{
    // The argument type allows for no bar, as with the 0 that a failed creation returns. The text
    // bar functions then skip their work, and the script sees no error.
    if (bar.bar)
        bar.bar->Render(x, y);
}

void TextBarTextOut(TTextBarOrNone bar, int x, int y, const std::string& text)
{
    if (bar.bar)
        bar.bar->TextOut(x, y, text.c_str());
}

void TextBarSetTextColor(TTextBarOrNone bar, int r, int g, int b)
{
    if (bar.bar)
        bar.bar->SetTextColor(r, g, b);
}

PyObject* TextBarGetTextExtent(TTextBarOrNone bar, const std::string& text)
{
    // Without a bar the script receives (0, 0), so layout code can go on with an empty extent.
    int width = 0, height = 0;
    if (bar.bar)
        bar.bar->GetTextExtent(text.c_str(), &width, &height);
    return Py_BuildValue("ii", width, height);
}

void ClearTextBar(TTextBarOrNone bar)
{
    if (bar.bar)
        bar.bar->ClearBar();
}

void SetTextBarClipRect(TTextBarOrNone bar, int left, int top, int right, int bottom)
{
    // The four numbers are edges in RECT order, not a position with a size: (10, 20, 110, 40)
    // describes an area 100 wide and 20 high.
    if (bar.bar)
        bar.bar->SetClipRect(RECT{left, top, right, bottom});
}

// Every method, in the module's table order.
PyMethodDef s_methods[] = {
    {"InitScreenEffect", BindWhenReady<HasGraphic, NoneOnBadArgument, InitScreenEffect>, METH_VARARGS, nullptr},
    {"Culling", BindWhenReady<HasGraphic, NoneOnBadArgument, Culling>, METH_VARARGS, nullptr},
    {"ClearDepthBuffer", BindWhenReady<HasGraphic, NoneOnBadArgument, ClearDepthBuffer>, METH_VARARGS, nullptr},
    {"Identity", BindWhenReady<HasGraphic, NoneOnBadArgument, Identity>, METH_VARARGS, nullptr},
    {"GenerateColor", BindOrNone<GenerateColor>, METH_VARARGS, nullptr},
    {"PopState", BindWhenReady<HasGraphic, NoneOnBadArgument, PopState>, METH_VARARGS, nullptr},
    {"PushState", BindWhenReady<HasGraphic, NoneOnBadArgument, PushState>, METH_VARARGS, nullptr},
    {"PushMatrix", BindWhenReady<HasGraphic, NoneOnBadArgument, PushMatrix>, METH_VARARGS, nullptr},
    {"PopMatrix", BindWhenReady<HasGraphic, NoneOnBadArgument, PopMatrix>, METH_VARARGS, nullptr},
    {"Translate", BindWhenReady<HasGraphic, NoneOnBadArgument, Translate>, METH_VARARGS, nullptr},
    {"Rotate", BindWhenReady<HasGraphic, NoneOnBadArgument, Rotate>, METH_VARARGS, nullptr},
    {"SetColorRenderState", BindOrNone<SetColorRenderState>, METH_VARARGS, nullptr},
    {"SetAroundCamera", BindWhenReady<HasGraphic, NoneOnBadArgument, SetAroundCamera>, METH_VARARGS, nullptr},
    {"SetPositionCamera", BindWhenReady<HasGraphic, NoneOnBadArgument, SetPositionCamera>, METH_VARARGS, nullptr},
    {"SetEyeCamera", BindWhenReady<HasGraphic, NoneOnBadArgument, SetEyeCamera>, METH_VARARGS, nullptr},
    {"SetPerspective", BindWhenReady<HasGraphic, NoneOnBadArgument, SetPerspective>, METH_VARARGS, nullptr},
    {"SetOrtho2d", BindWhenReady<HasGraphic, NoneOnBadArgument, SetOrtho2d>, METH_VARARGS, nullptr},
    {"SetOrtho3d", BindWhenReady<HasGraphic, NoneOnBadArgument, SetOrtho3d>, METH_VARARGS, nullptr},
    {"SetColor", BindWhenReady<HasGraphic, NoneOnBadArgument, SetColor>, METH_VARARGS, nullptr},
    {"SetAlpha", BindOrNone<SetAlpha>, METH_VARARGS, nullptr},
    {"SetDiffuseColor", BindWhenReady<HasGraphic, NoneOnBadArgument, SetDiffuseColor>, METH_VARARGS, nullptr},
    {"SetClearColor", BindWhenReady<HasGraphic, NoneOnBadArgument, SetClearColor>, METH_VARARGS, nullptr},
    {"GetCursorPosition3d", BindWhenReady<HasGraphic, NoneOnBadArgument, GetCursorPosition3d>, METH_VARARGS, nullptr},
    {"SetCursorPosition", BindWhenReady<HasGraphic, NoneOnBadArgument, SetCursorPosition>, METH_VARARGS, nullptr},
    {"RenderLine", BindWhenReady<HasGraphic, NoneOnBadArgument, RenderLine>, METH_VARARGS, nullptr},
    {"RenderBox", BindWhenReady<HasGraphic, NoneOnBadArgument, RenderBox>, METH_VARARGS, nullptr},
    {"RenderRoundBox", BindWhenReady<HasGraphic, NoneOnBadArgument, RenderRoundBox>, METH_VARARGS, nullptr},
    {"RenderBox3d", BindWhenReady<HasGraphic, NoneOnBadArgument, RenderBox3d>, METH_VARARGS, nullptr},
    {"RenderBar", BindWhenReady<HasGraphic, NoneOnBadArgument, RenderBar>, METH_VARARGS, nullptr},
    {"RenderBar3d", BindWhenReady<HasGraphic, NoneOnBadArgument, RenderBar3d>, METH_VARARGS, nullptr},
    {"RenderGradationBar", BindWhenReady<HasGraphic, Py_BadArgument, RenderGradationBar>, METH_VARARGS, nullptr},
    {"RenderCube", BindWhenReady<HasGraphic, NoneOnBadArgument, RenderCube>, METH_VARARGS, nullptr},
    {"RenderDownButton", BindWhenReady<HasGraphic, NoneOnBadArgument, RenderDownButton>, METH_VARARGS, nullptr},
    {"RenderUpButton", BindWhenReady<HasGraphic, NoneOnBadArgument, RenderUpButton>, METH_VARARGS, nullptr},
    {"GetAvailableMemory", BindWhenReady<HasGraphic, NoneOnBadArgument, GetAvailableMemory>, METH_VARARGS, nullptr},
    {"SaveScreenShot", BindWhenReady<HasGraphic, NoneOnBadArgument, SaveScreenShot>, METH_VARARGS, nullptr},
    {"SaveScreenShotToPath", BindWhenReady<HasGraphic, NoneOnBadArgument, SaveScreenShotToPath>, METH_VARARGS, nullptr},
    {"SetGamma", BindWhenReady<HasGraphic, NoneOnBadArgument, SetGamma>, METH_VARARGS, nullptr},
    {"SetInterfaceRenderState", BindWhenReady<HasGraphic, NoneOnBadArgument, SetInterfaceRenderState>, METH_VARARGS,
     nullptr},
    {"SetGameRenderState", BindWhenReady<HasGraphic, NoneOnBadArgument, SetGameRenderState>, METH_VARARGS, nullptr},
    {"SetViewport", BindWhenReady<HasGraphic, NoneOnBadArgument, SetViewport>, METH_VARARGS, nullptr},
    {"RestoreViewport", BindWhenReady<HasGraphic, NoneOnBadArgument, RestoreViewport>, METH_VARARGS, nullptr},
    {"SetOmniLight", BindWhenReady<HasGraphic, NoneOnBadArgument, SetOmniLight>, METH_VARARGS, nullptr},
    {"GetCameraPosition", BindWhenReady<HasGraphic, NoneOnBadArgument, GetCameraPosition>, METH_VARARGS, nullptr},
    {"GetTargetPosition", BindWhenReady<HasGraphic, NoneOnBadArgument, GetTargetPosition>, METH_VARARGS, nullptr},
    {"CreateTextBar", BindWhenReady<HasGraphic, NoneOnBadArgument, CreateTextBar>, METH_VARARGS, nullptr},
    {"CreateBigTextBar", BindWhenReady<HasGraphic, NoneOnBadArgument, CreateBigTextBar>, METH_VARARGS, nullptr},
    {"DestroyTextBar", BindWhenReady<HasGraphic, NoneOnBadArgument, DestroyTextBar>, METH_VARARGS, nullptr},
    {"RenderTextBar", BindWhenReady<HasGraphic, NoneOnBadArgument, RenderTextBar>, METH_VARARGS, nullptr},
    {"TextBarTextOut", BindWhenReady<HasGraphic, NoneOnBadArgument, TextBarTextOut>, METH_VARARGS, nullptr},
    {"TextBarSetTextColor", BindWhenReady<HasGraphic, NoneOnBadArgument, TextBarSetTextColor>, METH_VARARGS, nullptr},
    {"TextBarGetTextExtent", BindWhenReady<HasGraphic, NoneOnBadArgument, TextBarGetTextExtent>, METH_VARARGS, nullptr},
    {"ClearTextBar", BindWhenReady<HasGraphic, NoneOnBadArgument, ClearTextBar>, METH_VARARGS, nullptr},
    {"SetTextBarClipRect", BindWhenReady<HasGraphic, NoneOnBadArgument, SetTextBarClipRect>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// Binds the table above to the name that scripts import. With a size of -1 the module has no state
// of its own, which suits functions that act on the one shared drawing service.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "grp", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Returns a new reference to the module, or null with a Python exception set if it cannot be
// created.
PyObject* initgrp()
{
    return PyModule_Create(&s_module);
}
