#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The client's locale: code page, locale name and the folder ("locale/<name>") the scripts and
// the engine read their texts and tables from. Process-wide, main thread only. Read once from
// "Settings/locale.cfg" at start; the command line or the app module may replace name and path.
// Until then: code page 949, name "quor", path "locale/quor".

// Reads "<first number> <code page> <locale name>" from the first line of the file. A missing
// file keeps the current values; a line missing some of the three keeps those. A name that
// would lead outside the locale folder ("..", a slash, an absolute path) or a code page the
// system cannot convert is refused. Why a file was not taken as it stands (missing, a folder,
// unreadable, malformed, refused values) is kept for LocaleService_TakeConfigProblem: the
// file is read before the log is open.
void LocaleService_LoadConfig(const char* fileName);
// The same for the text of the first line.
void LocaleService_ParseConfigLine(const char* line);
// The log line saying why the last file read was not taken as it stands, with the locale used
// instead; empty when it was. Taken once.
std::string LocaleService_TakeConfigProblem();
// After a file that was not taken as it stands (missing, damaged): when the install holds no game
// texts of the locale used instead, switches to the first locale of the language bar whose texts
// it holds (holds answers for a file name, "locale/<name>/locale_game.txt"). Returns the log line
// saying so, or that no such locale is held; empty when nothing was to be done.
std::string LocaleService_FallBackToHeldLocale(const std::function<bool(const std::string&)>& holds);
// Replaces name and path (each cut to 255 characters). A path that is absolute or holds ".."
// is refused with a log line; false then and nothing changes.
bool LocaleService_ForceSetLocale(const char* name, const char* path);

int LocaleService_GetCodePage();
const char* LocaleService_GetName();
const char* LocaleService_GetPath();
const char* LocaleService_GetServiceName();
// The service is "QUOR" or the locale name is "quor" (either without case).
bool LocaleService_IsQuor();
void LocaleService_SetRADEVIR(bool flag);
bool LocaleService_GetRADEVIR();

// Guild experience needed at a guild level (0..21, else 0), from the table of the locale.
int LocaleService_GetGuildExperience(int level);
// Skill power at a skill level (0..49, else 0).
int LocaleService_GetSkillPower(unsigned int level);

// The program's own string resources (English): 1 the product name, 2 the possessive
// suffix, 3 and 4 the device warnings, 5-7 the file and patcher messages. Empty for others.
std::string GetResourceString(uint32_t id);
// The program text for id: the key from the locale's section of "varek2client.dat" in the
// working folder, else the string resource, else the key from section "en", else the key.
std::string GetLocalizedString(uint32_t id, const char* key);

// Bit 7 of the byte (a lead-byte test).
int IsHighBitSet(unsigned char byte);
// Compares the first n characters without case, like strnicmp.
int CompareTextNoCase(const char* a, const char* b, std::size_t n);
