#include "PackTool.h"

#include "HybridCryptInfo.h"

#include "pack/LZO.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "pack/PackBuildLog.h"
#include "pack/PackCrypto.h"
#include "pack/PackSecrets.h"
#include "platform/file/WholeFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace
{
constexpr const char* kUsage =
    "usage: packtool create <pack> <folder> [--type N] [--ext EXT=N] [--file NAME=N] [--prefix P]\n"
    "                       [--pack-key HEX64] [--keys FILE] [--secrets FILE]\n"
    "       packtool list <pack> [--pack-key HEX64] [--keys FILE] [--secrets FILE]\n"
    "       packtool extract <pack> <folder> [ENTRY]... [--pack-key HEX64] [--keys FILE] [--secrets FILE]\n";

// The mask the tool applies and removes again, so the manager unmasks the key as after login.
constexpr uint32_t kToolKeyMask = 0;

bool ParseType(const std::string& text, int& type)
{
    if (text.size() != 1 || text[0] < '0' || text[0] > '5')
        return false;
    type = text[0] - '0';
    return true;
}

bool ParseAssignment(const std::string& text, std::string& name, int& type)
{
    const auto equals = text.rfind('=');
    if (equals == std::string::npos || equals == 0)
        return false;
    name = LowerAscii(text.substr(0, equals));
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return ParseType(text.substr(equals + 1), type);
}

bool ParseHexKey(const std::string& hex, std::vector<uint8_t>& key)
{
    if (hex.size() != kPackKeySize * 2)
        return false;
    key.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2)
    {
        const std::string byte = hex.substr(i, 2);
        if (!std::isxdigit(static_cast<unsigned char>(byte[0])) || !std::isxdigit(static_cast<unsigned char>(byte[1])))
            return false;
        key.push_back(static_cast<uint8_t>(std::stoi(byte, nullptr, 16)));
    }
    return true;
}

std::string KeysFile(const SPackToolOptions& options)
{
    return options.keysFile.empty() ? options.pack + ".hci" : options.keysFile;
}

int TypeFor(const SPackToolOptions& options, const std::string& entryName)
{
    const auto file = options.fileTypes.find(entryName);
    if (file != options.fileTypes.end())
        return file->second;
    const auto extension = options.extensionTypes.find(std::string(GetPackNameExtension(entryName)));
    if (extension != options.extensionTypes.end())
        return extension->second;
    return options.defaultType;
}

bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& bytes)
{
    const platform::WholeFile file = platform::WholeFile::Read(name);
    if (!file.IsRead())
        return false;
    bytes.assign(file.Bytes().begin(), file.Bytes().end());
    return true;
}

int CreatePack(const SPackToolOptions& options, std::ostream& out, std::ostream& err)
{
    std::error_code error;
    if (!std::filesystem::is_directory(options.folder, error))
    {
        err << "packtool: " << options.folder << " is not a folder\n";
        return 1;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.folder, error))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    auto pack = std::make_unique<CLumoPack>();
    const uint8_t* key = options.packKey ? options.packKey->data() : nullptr;
    if (!pack->Create(nullptr, options.pack.c_str(), "", false, key))
    {
        err << "packtool: cannot create pack " << options.pack << "\n";
        return 1;
    }
    for (const auto& path : files)
    {
        std::string entryName = LowerAscii(options.prefix + path.lexically_relative(options.folder).generic_string());
        const int type = TypeFor(options, entryName);
        if (type == PACK_STORAGE_PANAMA && !key)
        {
            err << "packtool: " << entryName << " needs --pack-key for type 3\n";
            return 1;
        }
        if (!pack->PutFromFile(entryName.c_str(), path.c_str(), static_cast<uint8_t>(type), entryName.c_str()))
        {
            err << "packtool: cannot store " << path.string() << " as " << entryName << " (type " << type << ")\n";
            return 1;
        }
        out << entryName << " type " << type << "\n";
    }
    if (pack->GetKeyStore().IsKeysEmpty() && pack->GetKeyStore().IsBlocksEmpty())
        return 0;
    CLumoPackManager manager;
    manager.AddPack(options.pack.c_str(), "", std::move(pack));
    std::filesystem::remove(KeysFile(options), error);
    if (!manager.WriteHybridCryptPackInfo(KeysFile(options).c_str()))
    {
        err << "packtool: cannot write " << KeysFile(options) << "\n";
        return 1;
    }
    return 0;
}

// Registers the pack as the network would: key masked then unmasked, hybrid material fed as
// the key and block packets.
CLumoPack* OpenForReading(CLumoPackManager& manager, const SPackToolOptions& options, std::ostream& err)
{
    std::vector<uint8_t> key;
    if (options.packKey)
    {
        key = *options.packKey;
        CLumoPack::ApplyKeyMask(key.data(), kToolKeyMask);
    }
    if (!manager.RegisterPack(options.pack.c_str(), "*", key.empty() ? nullptr : key.data()))
    {
        err << "packtool: cannot open pack " << options.pack << "\n";
        return nullptr;
    }
    manager.UnmaskPackKeys(kToolKeyMask);
    std::vector<uint8_t> info;
    if (ReadWholeFile(KeysFile(options), info))
    {
        THybridCryptPayloads payloads;
        if (!ConvertHybridCryptInfo(info.data(), info.size(), payloads))
        {
            err << "packtool: " << KeysFile(options) << " is not a hybrid-crypt info file\n";
            return nullptr;
        }
        manager.RetrieveHybridCryptPackKeys(payloads.keys.data(), payloads.keys.size());
        manager.RetrieveHybridCryptPackBlocks(payloads.blocks.data(), payloads.blocks.size());
    }
    CLumoPack* pack = manager.FindPack(options.pack.c_str());
    if (pack && pack->IsIndexBroken())
    {
        err << "packtool: the index of " << options.pack << " cannot be read (the line above says why)\n";
        return nullptr;
    }
    return pack;
}

int ListPack(const SPackToolOptions& options, std::ostream& out, std::ostream& err)
{
    CLumoPackManager manager;
    CLumoPack* pack = OpenForReading(manager, options, err);
    if (!pack)
        return 1;
    std::vector<std::string> names;
    pack->GetFileNameList(names);
    for (const std::string& name : names)
    {
        const TLumoPackIndex* record = pack->FindIndex(name);
        out << name << "\t" << int(record->storageType) << "\t" << record->storedSize << "\n";
    }
    return 0;
}

int ExtractPack(const SPackToolOptions& options, std::ostream& out, std::ostream& err)
{
    CLumoPackManager manager;
    CLumoPack* pack = OpenForReading(manager, options, err);
    if (!pack)
        return 1;
    if (options.entries.empty())
    {
        if (!pack->Extract(options.folder.c_str()))
        {
            err << "packtool: extraction failed\n";
            return 1;
        }
        return 0;
    }
    for (const std::string& entry : options.entries)
    {
        const std::string name = std::filesystem::path(entry).filename().string();
        CMappedFile file;
        const void* data = nullptr;
        if (!pack->Get(file, entry.c_str(), &data))
        {
            err << "packtool: cannot read " << entry << "\n";
            return 1;
        }
        const std::filesystem::path target = std::filesystem::path(options.folder) / name;
        std::error_code error;
        std::filesystem::create_directories(options.folder, error);
        std::ofstream output(target, std::ios::binary | std::ios::trunc);
        output.write(static_cast<const char*>(data), file.Size());
        if (!output)
        {
            err << "packtool: cannot write " << target.string() << "\n";
            return 1;
        }
        out << entry << " -> " << target.string() << "\n";
    }
    return 0;
}
} // namespace

bool ParsePackToolArguments(const std::vector<std::string>& args, SPackToolOptions& options, std::string& error)
{
    options = {};
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0)
        {
            positional.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size())
        {
            error = arg + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        std::string name;
        int type = 0;
        if (arg == "--type" && ParseType(value, options.defaultType))
            continue;
        if (arg == "--ext" && ParseAssignment(value, name, type))
        {
            if (!name.empty() && name[0] == '.')
                name.erase(0, 1);
            options.extensionTypes[name] = type;
            continue;
        }
        if (arg == "--file" && ParseAssignment(value, name, type))
        {
            options.fileTypes[name] = type;
            continue;
        }
        if (arg == "--prefix")
        {
            options.prefix = value;
            continue;
        }
        if (arg == "--pack-key")
        {
            std::vector<uint8_t> key;
            if (!ParseHexKey(value, key))
            {
                error = "--pack-key needs 64 hex digits";
                return false;
            }
            options.packKey = key;
            continue;
        }
        if (arg == "--keys")
        {
            options.keysFile = value;
            continue;
        }
        if (arg == "--secrets")
        {
            options.secretsFile = value;
            continue;
        }
        error = "bad option " + arg + " " + value;
        return false;
    }
    if (positional.empty())
    {
        error = "no command";
        return false;
    }
    options.command = positional[0];
    const std::size_t needed = options.command == "list" ? 2 : 3;
    if ((options.command != "create" && options.command != "list" && options.command != "extract") ||
        positional.size() < needed || (options.command != "extract" && positional.size() > needed))
    {
        error = "bad command line";
        return false;
    }
    options.pack = positional[1];
    if (needed == 3)
        options.folder = positional[2];
    options.entries.assign(positional.begin() + static_cast<std::ptrdiff_t>(needed), positional.end());
    return true;
}

int RunPackTool(const SPackToolOptions& options, std::ostream& out, std::ostream& err)
{
    if (!options.secretsFile.empty() && !CPackSecrets::LoadFromFile(options.secretsFile.c_str()))
    {
        err << "packtool: cannot use the key file " << options.secretsFile << "\n";
        return 1;
    }
    CLZO* lzo = CLZO::InstancePtr();
    std::unique_ptr<CLZO> ownLzo;
    if (!lzo)
        ownLzo = std::make_unique<CLZO>();
    CPackBuildLog::Instance().SetConsoleEcho(false);
    if (options.command == "create")
        return CreatePack(options, out, err);
    if (options.command == "list")
        return ListPack(options, out, err);
    return ExtractPack(options, out, err);
}

int PackToolMain(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    SPackToolOptions options;
    std::string error;
    if (!ParsePackToolArguments(args, options, error))
    {
        std::cerr << "packtool: " << error << "\n" << kUsage;
        return 2;
    }
    return RunPackTool(options, std::cout, std::cerr);
}
