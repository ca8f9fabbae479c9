// The grpImage script module: free-standing image instances by handle.
#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImage.h"
#include "resource/ResourceManager.h"
#include "ui/UiModules.h"
#include "ui/script/ScriptBinding.h"

namespace
{
using namespace grpscript;

// Gives null for a missing manager, a missing resource and a resource of another type alike. The
// type check is what makes the static_cast below valid.
CGraphicImage* FindImageResource(const std::string& fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName.c_str()) : nullptr;
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return nullptr;
    return static_cast<CGraphicImage*>(resource);
}

// Serves both kinds of image, taking the instance from the pool of the type it is instantiated
// with. An empty name gives handle 0 without an error, while a name that yields no usable image
// raises a Python exception.
template <typename Instance>
PyObject* Generate(const std::string& fileName)
{
    if (fileName.empty())
        return PyLong_FromLong(0);
    CGraphicImage* image = FindImageResource(fileName);
    if (!image)
        return Py_RaiseRuntimeError("Resource is not an image (filename: %s)", fileName.c_str());
    Instance* instance = Instance::New();
    instance->SetImage(image);
    // The resource can be of the right type and still leave the instance empty, so this is checked
    // separately; the instance goes back to its pool before the exception is raised.
    if (instance->IsEmpty())
    {
        Instance::Delete(instance);
        return Py_RaiseRuntimeError("Cannot load image (filename: %s)", fileName.c_str());
    }
    // A non-zero handle means the table now holds the instance. On 0 it was not taken, so it must
    // be deleted here or it would leak; the script then receives 0.
    const int32_t handle = CGraphicScriptHandles::AddImage(instance);
    if (handle == 0)
        Instance::Delete(instance);
    return PyLong_FromLong(handle);
}

// Swaps the picture behind an existing handle, so the script can go on using that handle. If the
// name is not an image, an exception is raised and the instance keeps its old picture.
PyObject* SetFileName(TImage image, const std::string& fileName)
{
    CGraphicImage* resource = FindImageResource(fileName);
    if (!resource)
        return Py_RaiseRuntimeError("Resource is not an image (filename: %s)", fileName.c_str());
    image.instance->SetImage(resource);
    return Py_BuildNone();
}

// An empty instance raises an exception instead of reporting a size, so a script cannot mistake it
// for a real measurement.
PyObject* GetSize(TImage image, bool width)
{
    if (image.instance->IsEmpty())
        return Py_RaiseRuntimeError("Image is empty");
    return PyLong_FromLong(width ? image.instance->GetWidth() : image.instance->GetHeight());
}

// Makes a new plain instance of an image resource that is already at hand, so no file name is
// looked up. Unlike Generate, it does not check for an empty instance; 0 still means that no
// handle was given.
int GenerateFromHandle(TImageResource resource)
{
    CGraphicImageInstance* instance = CGraphicImageInstance::New();
    instance->SetImage(resource.image);
    const int32_t handle = CGraphicScriptHandles::AddImage(instance);
    if (handle == 0)
        CGraphicImageInstance::Delete(instance);
    return handle;
}

void Render(TImage image)
{
    image.instance->Render();
}

void SetPosition(TImage image, float x, float y)
{
    image.instance->SetPosition(x, y);
}

void Delete(TImage image)
{
    CGraphicScriptHandles::DeleteImage(image.handle);
}

// Makes the same table call as Delete and differs only in the argument type it accepts.
void DeleteExpanded(TExpandedImage image)
{
    CGraphicScriptHandles::DeleteImage(image.handle);
}

// Origin, rotation, scale and rendering rectangle take a TExpandedImage, because they are called
// on the expanded instance type. Position, colour and drawing take a TImage.
void SetOrigin(TExpandedImage image, float x, float y)
{
    image.instance->SetOrigin(x, y);
}

void SetRotation(TExpandedImage image, float degrees)
{
    image.instance->SetRotation(degrees);
}

void SetScale(TExpandedImage image, float x, float y)
{
    image.instance->SetScale(x, y);
}

void SetRenderingRect(TExpandedImage image, float left, float top, float right, float bottom)
{
    image.instance->SetRenderingRect(left, top, right, bottom);
}

void SetDiffuseColor(TImage image, float r, float g, float b, float a)
{
    image.instance->SetDiffuseColor(r, g, b, a);
}

PyObject* GetWidth(TImage image)
{
    return GetSize(image, true);
}

PyObject* GetHeight(TImage image)
{
    return GetSize(image, false);
}

// Python keeps pointers into this table, so it must live as long as the module, and the null entry
// at the end marks where it stops. Each function runs behind the HasGraphic check.
PyMethodDef s_methods[] = {
    {"Render", BindWhenReady<HasGraphic, Py_BadArgument, Render>, METH_VARARGS, nullptr},
    {"SetPosition", BindWhenReady<HasGraphic, Py_BadArgument, SetPosition>, METH_VARARGS, nullptr},
    {"Generate", BindWhenReady<HasGraphic, Py_BadArgument, Generate<CGraphicImageInstance>>, METH_VARARGS, nullptr},
    {"GenerateExpanded", BindWhenReady<HasGraphic, Py_BadArgument, Generate<CGraphicExpandedImageInstance>>,
     METH_VARARGS, nullptr},
    {"GenerateFromHandle", BindWhenReady<HasGraphic, Py_BadArgument, GenerateFromHandle>, METH_VARARGS, nullptr},
    // Either kind goes back to the pool it came from.
    {"Delete", BindWhenReady<HasGraphic, Py_BadArgument, Delete>, METH_VARARGS, nullptr},
    {"DeleteExpanded", BindWhenReady<HasGraphic, Py_BadArgument, DeleteExpanded>, METH_VARARGS, nullptr},
    {"SetFileName", BindWhenReady<HasGraphic, Py_BadArgument, SetFileName>, METH_VARARGS, nullptr},
    {"SetOrigin", BindWhenReady<HasGraphic, Py_BadArgument, SetOrigin>, METH_VARARGS, nullptr},
    {"SetRotation", BindWhenReady<HasGraphic, Py_BadArgument, SetRotation>, METH_VARARGS, nullptr},
    {"SetScale", BindWhenReady<HasGraphic, Py_BadArgument, SetScale>, METH_VARARGS, nullptr},
    {"SetRenderingRect", BindWhenReady<HasGraphic, Py_BadArgument, SetRenderingRect>, METH_VARARGS, nullptr},
    {"SetDiffuseColor", BindWhenReady<HasGraphic, Py_BadArgument, SetDiffuseColor>, METH_VARARGS, nullptr},
    {"GetWidth", BindWhenReady<HasGraphic, Py_BadArgument, GetWidth>, METH_VARARGS, nullptr},
    {"GetHeight", BindWhenReady<HasGraphic, Py_BadArgument, GetHeight>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The size of -1 tells Python that the module keeps its state in globals and cannot be set up
// separately for sub-interpreters.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "grpImage", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initgrpImage()
{
    return PyModule_Create(&s_module);
}
