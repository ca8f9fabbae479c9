// The test-only script module tabletest, linked into the script test runner only: it writes
// the item and mob prototype tables a script test seeds the engine with, in the form and under
// the keys the client reads them, so the tables load through item.LoadItemTable and
// nonplayer.LoadNonPlayerData as a deployment's would.
//
//   tabletest.WriteItemProto(file name, records)   records: bytes of whole 212-byte records
//   tabletest.WriteMobProto(file name, records)    records: bytes of whole 307-byte records
//
// Both return True when the file was written; records that are not whole raise the
// bad-argument error.
#include "app/PythonLauncher.h"
#include "pack/LZO.h"
#include "script/PythonUtils.h"
#include "tables/ItemProtoSecrets.h"
#include "tables/MobProtoKey.h"

#include "ProtoWriter.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{
PyObject* WriteProto(PyObject* args, CProtoWriter::EFormat format, const uint32_t* key)
{
    std::string fileName;
    PyObject* records = nullptr;
    if (!PyTuple_GetString(args, 0, &fileName) || !PyTuple_GetObject(args, 1, &records) || !PyBytes_Check(records))
        return Py_BadArgument();
    const auto size = static_cast<std::size_t>(PyBytes_Size(records));
    const uint32_t stride = CProtoWriter::GetStride(format);
    if (size % stride != 0)
        return Py_BadArgument();

    if (!CLZO::InstancePtr())
        return Py_RaiseRuntimeError("tabletest: no compressor");
    std::vector<uint8_t> file;
    if (!CProtoWriter::Write(format, PyBytes_AsString(records), static_cast<uint32_t>(size / stride), key, file))
        Py_RETURN_FALSE;
    std::ofstream output(fileName, std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return PyBool_FromLong(output ? 1 : 0);
}

PyObject* WriteItemProto(PyObject*, PyObject* args)
{
    return WriteProto(args, CProtoWriter::FORMAT_ITEM, CItemProtoSecrets::GetKey().data());
}

PyObject* WriteMobProto(PyObject*, PyObject* args)
{
    return WriteProto(args, CProtoWriter::FORMAT_MOB, CMobProtoKey::Get().data());
}

PyMethodDef s_methods[] = {
    {"WriteItemProto", WriteItemProto, METH_VARARGS, nullptr},
    {"WriteMobProto", WriteMobProto, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "tabletest", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

PyObject* inittabletest()
{
    return PyModule_Create(&s_module);
}

// Joins the host's modules when the program is loaded, before the runner registers them.
const bool s_registered = CPythonLauncher::AppendModule("tabletest", inittabletest);
} // namespace
