// The test-only script module grpTestDevice, linked into the script test runner only: it gives
// a Python test the device and resource manager the client's application would create (the
// drawing service and the render targets are the runner's application's own), and lets it read
// pixels back.
//
//   grpTestDevice.Create(width, height) -> bool      hidden window, device, drawing service
//   grpTestDevice.Clear()                            black back buffer, interface preset
//   grpTestDevice.RenderTargets()                    draws the model previews into their targets,
//                                                    as the main loop does before the interface
//   grpTestDevice.ReadPixel(x, y) -> int             back-buffer pixel, ARGB with full alpha
//   grpTestDevice.ReadPixels() -> (w, h, bytes)      the whole back buffer, ARGB with full alpha
//   grpTestDevice.ReadPicturePixel(path, x, y) -> int or None   a pixel of a picture file
//   grpTestDevice.Destroy()                          frees script objects, then the device
#include "ui/tests/support/scripthost/GraphicTestDevice.h"

#include "app/PythonLauncher.h"
#include "config/LocaleService.h"
#include "graphics/CameraManager.h"
#include "graphics/DefaultFont.h"
#include "graphics/FontFace.h"
#include "graphics/GraphicDevice.h"
#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicSubImage.h"
#include "graphics/GraphicText.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/RenderTargetManager.h"
#include "graphics/StateManager.h"
#include "model/GraphicThing.h"
#include "platform/gfx/ImageFile.h"
#include "platform/gfx/RenderWindow.h"
#include "resource/ResourceManager.h"
#include "script/PythonUtils.h"
#include "ui/GraphicScriptHandles.h"
#include "ui/PythonGraphic.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
// Resource managers of ended devices, kept until the application has let go of their resources.
std::vector<std::unique_ptr<CResourceManager>> s_retiredResources;

struct TTestDevice
{
    HWND window = nullptr;
    CGraphicDevice device;
    CCameraManager cameras;
    std::unique_ptr<CResourceManager> resources = std::make_unique<CResourceManager>();
    int width = 0;
    int height = 0;

    ~TTestDevice()
    {
        CGraphicScriptHandles::Clear();
        if (CRenderTargetManager* renderTargets = CRenderTargetManager::InstancePtr())
            renderTargets->ClearRenderTargets();
        // The default fonts are resources of this manager.
        ReleaseDefaultFonts();
        // Pictures and fonts the engine's state still holds stay valid until the application
        // is destroyed; in the client the manager outlives that state too.
        s_retiredResources.push_back(std::move(resources));
        CScreen::End();
        device.Destroy();
        platform::DestroyRenderWindow(window);
    }
};

std::unique_ptr<TTestDevice> g_device;

void ClearScreen()
{
    CScreen::SetClearColor(0, 0, 0, 1);
    CScreen::Clear();
    CPythonGraphic::Instance().SetInterfaceRenderState();
}

PyObject* Create(PyObject*, PyObject* args)
{
    int width = 0, height = 0;
    if (g_device || !CPythonGraphic::InstancePtr() || !PyTuple_GetInteger(args, 0, &width) ||
        !PyTuple_GetInteger(args, 1, &height))
        return PyBool_FromLong(0);
    auto device = std::make_unique<TTestDevice>();
    device->window = platform::CreateRenderWindow("grp test", width, height, false);
    if (!device->window)
        return PyBool_FromLong(0);
    device->device.SetBackBufferCount(2);
    if (device->device.Create(device->window, width, height, true, 32, 0, 0) != CGraphicDevice::CREATE_OK)
        return PyBool_FromLong(0);
    for (const char* extension : {"tga", "png", "bmp", "jpg", "dds"})
        device->resources->RegisterResourceNewFunctionPointer(
            extension, [](const char* name) { return std::make_unique<CGraphicImage>(name); });
    // Interface sprites (".sub"), as the application registers them: scroll-bar buttons and
    // slot cover buttons are drawn from them.
    device->resources->RegisterResourceNewFunctionPointer(
        "sub", [](const char* name) { return std::make_unique<CGraphicSubImage>(name); });
    device->resources->RegisterResourceNewFunctionPointer(
        "fnt", [](const char* name) { return std::make_unique<CGraphicText>(name); });
    // Models, as the application registers them: without them a race has no body and a model
    // preview shows only its background.
    device->resources->RegisterResourceNewFunctionPointer(
        "gr2", [](const char* name) { return std::make_unique<CGraphicThing>(name); });
    // As the application does at start: text is drawn in the locale's code page and face.
    SetDefaultCodePageAndFontFace(unsigned(LocaleService_GetCodePage()));
    device->width = width;
    device->height = height;
    g_device = std::move(device);
    // The 2D pass of the graphics tests draws without depth test or culling, as the device
    // fixtures of the renderer's own tests do.
    CStateManager::Instance().SetRenderState(D3DRS_ZENABLE, 0);
    CStateManager::Instance().SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    CScreen::Begin();
    ClearScreen();
    return PyBool_FromLong(1);
}

PyObject* Clear(PyObject*, PyObject*)
{
    if (g_device)
        ClearScreen();
    return Py_BuildNone();
}

PyObject* RenderTargets(PyObject*, PyObject*)
{
    CRenderTargetManager* renderTargets = CRenderTargetManager::InstancePtr();
    if (!g_device || !renderTargets)
        return Py_BuildNone();
    renderTargets->UpdateModels();
    renderTargets->RenderBackgrounds();
    renderTargets->DeformModels();
    renderTargets->RenderModels();
    CPythonGraphic::Instance().SetInterfaceRenderState();
    return Py_BuildNone();
}

PyObject* ReadPixel(PyObject*, PyObject* args)
{
    int x = 0, y = 0;
    std::vector<uint32_t> pixels;
    uint32_t width = 0, height = 0;
    if (!g_device || !PyTuple_GetInteger(args, 0, &x) || !PyTuple_GetInteger(args, 1, &y) ||
        !CGraphicBase::GetDevice()->ReadBackBuffer(pixels, width, height) || x < 0 || y < 0 || uint32_t(x) >= width ||
        uint32_t(y) >= height)
        return Py_BuildNone();
    return PyLong_FromUnsignedLong(pixels[size_t(y) * width + size_t(x)] | 0xFF000000u);
}

// The whole back buffer at once: (width, height, bytes of ARGB pixels, four a pixel, rows from
// the top), for pictures of a whole screen.
PyObject* ReadPixels(PyObject*, PyObject*)
{
    std::vector<uint32_t> pixels;
    uint32_t width = 0, height = 0;
    if (!g_device || !CGraphicBase::GetDevice()->ReadBackBuffer(pixels, width, height))
        return Py_BuildNone();
    for (uint32_t& pixel : pixels)
        pixel |= 0xFF000000u;
    return Py_BuildValue("(IIy#)", width, height, reinterpret_cast<const char*>(pixels.data()),
                         static_cast<Py_ssize_t>(pixels.size() * sizeof(uint32_t)));
}

PyObject* ReadPicturePixel(PyObject*, PyObject* args)
{
    std::string path;
    int x = 0, y = 0;
    if (!PyTuple_GetString(args, 0, &path) || !PyTuple_GetInteger(args, 1, &x) || !PyTuple_GetInteger(args, 2, &y))
        return Py_BuildNone();
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    platform::TImageInfo info;
    std::vector<uint32_t> pixels;
    if (!platform::DecodeImageFromMemory(bytes.data(), bytes.size(), &info, &pixels) || x < 0 || y < 0 ||
        uint32_t(x) >= info.width || uint32_t(y) >= info.height)
        return Py_BuildNone();
    return PyLong_FromUnsignedLong(pixels[size_t(y) * info.width + size_t(x)] | 0xFF000000u);
}

PyObject* Destroy(PyObject*, PyObject*)
{
    g_device.reset();
    return Py_BuildNone();
}

PyMethodDef s_methods[] = {
    {"Create", Create, METH_VARARGS, nullptr},
    {"Clear", Clear, METH_VARARGS, nullptr},
    {"RenderTargets", RenderTargets, METH_VARARGS, nullptr},
    {"ReadPixel", ReadPixel, METH_VARARGS, nullptr},
    {"ReadPixels", ReadPixels, METH_VARARGS, nullptr},
    {"ReadPicturePixel", ReadPicturePixel, METH_VARARGS, nullptr},
    {"Destroy", Destroy, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {
    PyModuleDef_HEAD_INIT, "grpTestDevice", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

PyObject* initgrpTestDevice()
{
    return PyModule_Create(&s_module);
}

// The runner registers the host's modules in main; this one joins them before that, when the
// program is loaded (the launcher's module list is constant-initialised, so it already exists).
const bool s_registered = CPythonLauncher::AppendModule("grpTestDevice", initgrpTestDevice);
} // namespace

void DestroyRetiredTestDeviceResources()
{
    // The image and text instances the windows drew with go before the pictures and fonts.
    CGraphicImageInstance::DestroyPool();
    CGraphicExpandedImageInstance::DestroyPool();
    CGraphicTextInstance::DestroyPool();
    s_retiredResources.clear();
}
