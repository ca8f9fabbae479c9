/*
 * Takes the process from its argument words to an exit status. ClientMain claims an instance slot,
 * loads the locale settings and lets an option end the run early; otherwise Main opens the log,
 * mounts the packs, checks the script library and builds the application and the interpreter,
 * where RunMain publishes the builtins and runs the bootstrap line. Failures travel back as false,
 * and ClientMain turns them into a status unless a quit signal takes precedence. The order
 * matters: the pack manager must exist before PackInitialize, and script objects are let go before
 * the interpreter is finalized.
 */
#include "app/ClientStartUp.h"

#include "app/PythonApplication.h"
#include "app/PythonLauncher.h"
#include "app/ScriptHostModules.h"
#include "app/ScriptLibraryFileTable.h"
#include "app/WorldTV.h"
#include "base/LogBoxes.h"
#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "base/Random.h"
#include "base/StringUtil.h"
#include "config/LocaleService.h"
#include "config/PythonSystem.h"
#include "graphics/CommandLineToken.h"
#include "graphics/FontFace.h"
#include "pack/CRC32.h"
#include "pack/LZO.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/file/WholeFile.h"
#include "platform/process/InstanceLock.h"
#include "platform/process/ProgramPath.h"
#include "platform/process/QuitSignals.h"
#include "platform/window/AppWindow.h"
#include "platform/window/DisplayLoss.h"
#include "platform/window/MessageBox.h"
#include "resource/TextFileLoader.h"
#include "script/PythonExceptionSender.h"
#include "script/PythonUtils.h"
#include "sound/SoundFileCallbacks.h"
#include "ui/script/WindowScriptHandles.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

namespace
{
constexpr const char* kBootstrapLine = "import rootlib\nrootlib.moduleImport('system')";
// The box of a run that failed without a box of its own (the log box names the log).
constexpr const char* kRunFailedText = "The client stopped on an error.";

void WriteRevisionFile()
{
    const std::string path = platform::GetProgramPath() + ".version";
    // A file that cannot be opened is passed over silently, and the option still ends the run with
    // success.
    if (FILE* file = std::fopen(path.c_str(), "w"))
    {
        std::fprintf(file, "r%d\n", int(CPythonApplication::kRevision));
        static_cast<void>(std::fclose(file));
    }
}

void WriteLocaleFile()
{
    if (FILE* file = std::fopen("locale.txt", "w"))
    {
        std::fprintf(file, "service[%s] code_page[%d]", LocaleService_GetServiceName(), LocaleService_GetCodePage());
        static_cast<void>(std::fclose(file));
    }
}

void ShowBuildLine()
{
    // The date and time are fixed when this source file is compiled, so a build that leaves it
    // alone keeps showing the earlier ones.
    LogBoxf("%s %s %s %s compiler %s", GetLocalizedString(1, "APP_NAME").c_str(),
#ifdef NDEBUG
            "Distribute",
#else
            "Test",
#endif
            __DATE__, __TIME__, __VERSION__);
}

// The folders the client writes into; a fresh install has neither.
void CreateClientFolders()
{
    // The error_code overloads report a file system failure instead of throwing, so a folder that
    // cannot be made does not stop the start here.
    std::error_code ignored;
    std::filesystem::create_directories("Temp", ignored);
    std::filesystem::create_directories("Settings", ignored);
}

// The X display went away: the settings are kept, the log says why the client ended.
void OnDisplayLost()
{
    TraceError("The connection to the display was lost: the client ends");
    // ClientMain registers this handler before Main runs, so the settings object may not exist
    // yet.
    if (CPythonSystem* settings = CPythonSystem::InstancePtr())
        settings->SaveConfig();
}

// Waits for a key on the console, the way "pause" did, without a command processor.
void PauseForKey()
{
    std::printf("Press Enter to continue . . .\n");
    // Without the flush a buffered prompt could stay unseen while getchar waits.
    static_cast<void>(std::fflush(stdout));
    std::getchar();
}

// Which of a pack's two files keeps it from opening.
std::string DescribeUnopenedPack(const std::string& packFile)
{
    // The .eix file is looked at first, so when both are missing only that one is named.
    for (const char* extension : {".eix", ".qel"})
    {
        const std::string name = packFile + extension;
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(name, error);
        // Tested before the error code, because status may set the code for a missing file as
        // well.
        if (status.type() == std::filesystem::file_type::not_found)
            return name + " does not exist";
        if (status.type() == std::filesystem::file_type::directory)
            return name + " is a folder";
        if (error)
            return name + " cannot be read: " + error.message();
    }
    // status found nothing wrong with either file, and it does not test read permission, so only
    // the pair can be named.
    return packFile + ".eix or " + packFile + ".qel cannot be read";
}

bool AddBuiltinInteger(PyObject* builtins, const char* name, long value)
{
    // PyLong_FromLong gives a new reference and the dictionary takes its own, so this one is
    // dropped whether or not the store worked; Py_XDECREF accepts the null of a failed creation.
    PyObject* number = PyLong_FromLong(value);
    const bool ok = number && PyDict_SetItemString(builtins, name, number) == 0;
    Py_XDECREF(number);
    return ok;
}

// The two switches that say whether the built-in script and layout tables are used, under
// their own names and the names other scripts read them by.
bool AddBuiltinTableSwitches(PyObject* builtins)
{
    // The first failure ends the walk and leaves the names already stored in place; RunMain then
    // gives up before the bootstrap line.
    for (const char* name : {"QEL_ENABLE_BUILTIN_SCRIPTS", "QEL_ENABLE_CYTHON", "QEL_ENABLE_BUILTIN_MODULES"})
        if (!AddBuiltinInteger(builtins, name, 1))
            return false;
    for (const char* name :
         {"QEL_ENABLE_EXTRA_BUILTIN_SCRIPTS", "QEL_ENABLE_EXTRA_CYTHON", "QEL_ENABLE_BUILTIN_LAYOUTS"})
        if (!AddBuiltinInteger(builtins, name, 1))
            return false;
    return true;
}
} // namespace

std::string JoinCommandLine(const std::vector<std::string>& args)
{
    std::string line;
    for (const std::string& word : args)
    {
        if (!line.empty())
            line += ' ';
        // The words -x and Red Fox become -x "Red Fox", so a blank inside a word is not taken for
        // one between words.
        if (word.find_first_of(" \t") != std::string::npos)
            line += '"' + word + '"';
        else
            line += word;
    }
    return line;
}

EStartOption HandleCommandLineOptions(const std::vector<std::string>& words)
{
    // An option that did its work only sets this flag and the walk goes on. With
    // --force-set-locale A B --locale, the override is applied first and locale.txt is written
    // after it.
    bool exit = false;
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        const std::string& word = words[i];
        if (word == "--perforce-revision")
        {
            WriteRevisionFile();
            exit = true;
        }
        else if (word == "--locale")
        {
            WriteLocaleFile();
            exit = true;
        }
        else if (word.compare(0, 10, "/timestamp") == 0)
        {
            // Ten characters are compared, the length of /timestamp, so /timestamp:1 lands here
            // too, while a shorter word does not match.
            ShowBuildLine();
            exit = true;
        }
        else if (word == "--force-set-locale")
        {
            // Both values must be there: with three words and the option at index 0, 2 < 3 passes;
            // at index 1, 3 >= 3 is refused.
            if (i + 2 >= words.size())
                return EStartOption::InvalidArguments;
            LocaleService_ForceSetLocale(words[i + 1].c_str(), words[i + 2].c_str());
            // Lands on the second value, and the loop's own increment moves past it, so neither
            // value is read as an option.
            i += 2;
        }
    }
    return exit ? EStartOption::Exit : EStartOption::Continue;
}

int ClientMain(const std::vector<std::string>& args)
{
    platform::UseDesktopVideoOnly();
    platform::InstallQuitSignalHandlers();
    platform::EndProcessOnDisplayLoss(OnDisplayLost, kExitDisplayLost);
    if (platform::AcquireInstanceSlot(kInstanceLockFormat, kMaxInstances) == 0)
    {
        // This box comes before the locale settings are loaded, so its texts are constants rather
        // than localized strings.
        platform::ShowMessageBox(kTooManyInstancesText, kTooManyInstancesCaption, nullptr);
        return 0;
    }
    // Loaded before the options are walked, so that --force-set-locale overrides the file and not
    // the other way round.
    LocaleService_LoadConfig("Settings/locale.cfg");
    SetDefaultCodePageAndFontFace(unsigned(LocaleService_GetCodePage()));

    switch (HandleCommandLineOptions(args))
    {
    case EStartOption::Exit: return 0;
    case EStartOption::InvalidArguments:
        platform::ShowMessageBox("Invalid arguments", GetLocalizedString(1, "APP_NAME").c_str(), nullptr);
        return kExitStartUpFailed;
    case EStartOption::Continue: break;
    }
    UseClientRunBoxes();
    // The embedded browser's window class registers here once the web page window exists.
    const bool started = Main(JoinCommandLine(args));
    // Asked before the result of Main is looked at: a run ended by SIGTERM, 15 on Linux, returns
    // 128 + 15 = 143 even if Main reported success.
    if (const int signalNumber = platform::ReceivedQuitSignal())
        return kExitAfterSignal + signalNumber;
    if (started)
        return kExitSuccess;
    // Whatever ended the run, the player learns that it failed and where to read why.
    if (!WasLogBoxShown())
        LogBox(kRunFailedText, GetLocalizedString(1, "APP_NAME").c_str());
    return kExitStartUpFailed;
}

bool PackInitialize(const char* folder, bool* listUnreadable)
{
    // Cleared on entry, so that only the unreadable-list return below reports true; a null pointer
    // means the caller does not ask.
    if (listUnreadable)
        *listUnreadable = false;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return true;

    const std::string indexPath = std::string(folder) + "/Index";
    const platform::WholeFile file = platform::WholeFile::Read(indexPath);
    if (!file.IsRead())
    {
        LogBoxf("FATAL ERROR! File not exist: %s", indexPath.c_str());
        TraceError("FATAL ERROR! File not exist: %s", indexPath.c_str());
        // A list that is there but could not be read gets a second line with the reason.
        if (!file.IsMissing())
            TraceError("PackInitialize: %s %s", indexPath.c_str(), file.Reason().c_str());
        if (listUnreadable)
            *listUnreadable = true;
        // True although nothing was mounted: the run goes on, and Main uses the flag to report
        // failure at its end.
        return true;
    }
    // Only logged here: the first line then reads as empty text, and the syntax check below
    // returns false.
    if (file.Bytes().empty())
        TraceError("PackInitialize: %s is empty", indexPath.c_str());
    CMemoryTextFileLoader lines;
    // file is declared before lines and so outlives it, which keeps the bytes valid for as long as
    // the loader is used.
    lines.Bind(int(file.Bytes().size()), file.Bytes().data());
    const std::string first = lines.GetLineCount() > 0 ? lines.GetLineString(0) : std::string();
    // Both words are accepted and treated alike from here on; the comparison is exact, including
    // case.
    if (first != "FILE" && first != "PACK")
    {
        TraceError("Pack/Index has invalid syntax. First line must be 'PACK' or 'FILE'");
        return false;
    }

    Tracef("Note: PackFirst mode enabled. [pack]\n");
    CTextFileLoader::SetCacheMode();
    CLumoPackManager& packs = CLumoPackManager::Instance();
    packs.SetCacheMode();
    packs.SetSearchMode(true);
    RegisterSoundFileCallbacks();

    std::vector<std::string> archives;
    // After the first line come pairs of mount path and archive. With five lines i takes 1 and 3;
    // with four, i = 3 fails 4 < 4 and the unpaired last line is ignored.
    for (std::size_t i = 1; i + 1 < lines.GetLineCount(); i += 2)
    {
        const std::string& mountPath = lines.GetLineString(i);
        const std::string& archive = lines.GetLineString(i + 1);
        const std::string packFile = std::string(folder) + "/" + archive;
        // A pack that cannot be opened is logged and the walk goes on, so it does not fail the
        // start.
        if (!packs.RegisterPack(packFile.c_str(), mountPath.c_str()))
            TraceError("PackInitialize: the pack %s listed in %s cannot be opened: %s", archive.c_str(),
                       indexPath.c_str(), DescribeUnopenedPack(packFile).c_str());
        // Reached after a failed registration too, so SetPackList gets every paired archive name,
        // opened or not.
        archives.push_back(archive);
    }
    packs.SetPackList(folder, archives);
    // The root pack has a fixed name and need not be listed in Index.
    const std::string root = std::string(folder) + "/root";
    packs.RegisterRootPack(root.c_str());
    return true;
}

bool CheckPyLibFiles()
{
    const std::string base = GetScriptLibraryFolder();
    for (const SScriptLibraryFile& record : GetScriptLibraryFileTable())
    {
        const std::string path = base + "/" + record.name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            continue;
        const uint32_t size = GetFileSizeByName(path.c_str());
        // The size goes first, so a mismatch ends the check before a CRC is computed.
        if (size != record.size)
        {
            TraceError("wrong size %zu for %s", std::size_t(size), path.c_str());
            return false;
        }
        const uint32_t crc = GetFileCRC32(path.c_str());
        if (crc != record.crc32)
        {
            TraceError("wrong crc32 %u for %s", crc, path.c_str());
            return false;
        }
    }
    return true;
}

std::string BuildScriptCommandLine(const std::string& commandLine)
{
    std::vector<std::string> words;
    SplitQuotedString(commandLine, " ", words);
    // Only this exact three-word form has its last word decoded; -cs with more words passes
    // through unchanged.
    if (words.size() == 3 && words[0] == "-cs")
        return words[0] + " " + words[1] + " " + DecodeScrambledArgument(words[2]);
    if (words.size() <= 2)
        return commandLine;
    if (words[0] == "-ncs")
    {
        // -ncs A B becomes -cs A B with no word decoded, so the scripts see the same option name
        // for both forms.
        std::string joined = "-cs";
        for (std::size_t i = 1; i < words.size(); ++i)
            joined += " " + words[i];
        return joined;
    }
    return commandLine;
}

bool RunMain(CPythonLauncher& launcher, const std::string& commandLine)
{
    // PyEval_GetBuiltins returns a borrowed reference, so it is not released, unlike scriptLine.
    // It needs a running interpreter, which is why Main calls RunMain only after launcher.Create
    // succeeded.
    PyObject* builtins = PyEval_GetBuiltins();
    PyObject* scriptLine = Py_BuildText(BuildScriptCommandLine(commandLine));
    const bool published = builtins && scriptLine && AddBuiltinInteger(builtins, "__DEBUG__", 0) &&
                           AddBuiltinTableSwitches(builtins) &&
                           PyDict_SetItemString(builtins, "__COMMAND_LINE__", scriptLine) == 0;
    Py_XDECREF(scriptLine);
    if (!published)
    {
        // A failed step can leave a Python exception pending, which would otherwise surface in
        // some later, unrelated call.
        PyErr_Clear();
        TraceError("RunMain Error");
        return false;
    }

    std::vector<std::string> words;
    // Splits the line as it was given, not the form built for the scripts; the pause option counts
    // only as the first word.
    SplitQuotedString(commandLine, " ", words);
    if (!words.empty() && words[0] == "--pause-before-create-window")
        PauseForKey();

    if (!launcher.RunLine(kBootstrapLine))
    {
        TraceError("RunMain Error");
        return false;
    }
    return true;
}

int32_t StartRandomSeed([[maybe_unused]] const char* setting, std::time_t now)
{
#ifdef CLIENT_TEST_RANDOM_SEED
    if (setting && *setting)
    {
        int32_t seed = 0;
        const char* end = setting + std::strlen(setting);
        const auto [stop, error] = std::from_chars(setting, end, seed);
        // from_chars reports overflow as an error, and stop == end refuses trailing text: 42 is
        // taken, while 42x and 9999999999 fall back to the clock.
        if (error == std::errc() && stop == end)
            return seed;
        TraceError("CLIENT_RANDOM_SEED %s is not a whole number: the clock seeds the random numbers", setting);
    }
#endif
    return int32_t(now) - 1;
}

namespace
{
// Without its locale file the client takes a locale whose texts the install holds.
void FallBackToHeldLocale()
{
    // A name counts as held when either a pack or the disk has it, so Main calls this only after
    // the packs are mounted.
    const std::string line = LocaleService_FallBackToHeldLocale([](const std::string& name) {
        std::error_code error;
        return CLumoPackManager::Instance().IsExistInPack(name.c_str()) ||
               std::filesystem::is_regular_file(name, error);
    });
    // Empty text means there is nothing to report, and the code page and font face stay as
    // ClientMain set them.
    if (line.empty())
        return;
    TraceError("%s", line.c_str());
    // The fallback may have changed the code page, so the defaults from ClientMain are set again.
    SetDefaultCodePageAndFontFace(unsigned(LocaleService_GetCodePage()));
}
} // namespace

bool Main(const std::string& commandLine)
{
    SetTraceLevel(1);
    std::error_code ignored;
    std::filesystem::remove("perf_game_update.txt", ignored);
    // A downloaded "newpatch.exe" is not run: the client never starts programs it did not
    // ship with.
    CreateClientFolders();
    OpenLogFile(false);
    // Seeded once the log is open, which says why a test seed was not taken.
    SetRandomSeed(StartRandomSeed(std::getenv("CLIENT_RANDOM_SEED"), std::time(nullptr)));
    // Seeding rand from the engine's own generator lets one seed fix both sequences.
    std::srand(RandomNext());
    // Read before the log was open: why the locale file was not taken comes first in the log.
    if (const std::string problem = LocaleService_TakeConfigProblem(); !problem.empty())
        TraceError("%s", problem.c_str());

    CLZO lzo;
    // PackInitialize reaches the manager through Instance(), so it is constructed first. As a
    // local of Main it also outlives the application and interpreter below.
    CLumoPackManager packs;
    bool packListUnreadable = false;
    if (!PackInitialize("pack", &packListUnreadable))
    {
        // The box names the log that really holds the reason.
        LogBoxf("Pack Initialization failed. Check log.txt file.. (%s)", GetErrorLogName().c_str());
        TraceError("Pack Initialization failed. Check log.txt file.. (%s)", GetErrorLogName().c_str());
        return false;
    }
    // Runs before the interpreter is created, so a library file that differs from its record stops
    // the start before any script is loaded.
    if (!CheckPyLibFiles())
        return false;
    FallBackToHeldLocale();

    // Stays false when launcher.Create fails, and the same shutdown steps run in either case.
    bool result = false;
    {
        auto application = std::make_unique<CPythonApplication>();
        // Without the deployment's file the world TV allows no source at all.
        SorelWorldTV::LoadSettings("Settings/worldtv.cfg");
        {
            // Declared before the launcher so that it outlives it; its pointer is withdrawn below,
            // after Finalize and before the scope ends.
            CPythonExceptionSender sender;
            SetExceptionSender(&sender);
            RegisterScriptHostModules();
            CPythonLauncher launcher;
            if (launcher.Create("lumo.python"))
                result = RunMain(launcher, commandLine);

            PyFlushRepeatedExceptions();
            // Every engine object lets go of its script objects before the interpreter ends.
            CPythonSystem::Instance().DestroyInterfaceHandler();
            application->ReleaseScriptObjects();
            CWindowScriptHandles::Clear();
            launcher.Finalize();
            SetExceptionSender(nullptr);
        }
        // Read while the application still exists and after the scripts have ended; an abort
        // overrides a successful RunMain.
        if (application->WasAborted())
            result = false;
        application->Destroy();
    }
    // Without its pack list the client ran on whatever the disk held: the run reports the
    // failure it logged at the start.
    return result && !packListUnreadable;
}
