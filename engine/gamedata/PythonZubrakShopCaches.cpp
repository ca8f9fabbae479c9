// The offline-shop caches kept between runs: the search history, the price caches and the
// notifications, each a JSON array of objects in a file under "data/shop".
#include "gamedata/PythonZubrakShop.h"

#include "base/LogFile.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonZubrakShopDictionaries.h"
#include "platform/file/WholeFile.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace
{
using TJsonObject = rapidjson::Value;

// Whole seconds, the unit of kPriceHistoryLifetime and kNotificationLifetime, which are added to
// or subtracted from this value.
int64_t Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

// Null covers both a missing key and a value that is not an object. The object test comes first
// because RapidJSON's own FindMember asserts on other kinds of value.
const TJsonObject* FindMember(const TJsonObject& object, const char* key)
{
    if (!object.IsObject())
        return nullptr;
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

void ReportMissingValue(const char* key)
{
    TraceError("JSON HELPER: FAILED TO OBTAIN VALUE BY KEY %s", key);
}

// Gives 0 and one log line when the key is missing or the value is not an integer within 32 bits.
// The text "5", the number 5.0 and 3000000000 all count as missing, so a caller cannot tell them
// from a stored 0.
int32_t JsonGetInt(const TJsonObject& object, const char* key)
{
    const TJsonObject* value = FindMember(object, key);
    if (!value || !value->IsInt())
    {
        ReportMissingValue(key);
        return 0;
    }
    return value->GetInt();
}

int64_t JsonGetInt64(const TJsonObject& object, const char* key)
{
    const TJsonObject* value = FindMember(object, key);
    if (!value || !value->IsInt64())
    {
        ReportMissingValue(key);
        return 0;
    }
    return value->GetInt64();
}

// The stored length is used instead of the terminating zero, so a zero character inside the text
// does not cut it short.
std::string JsonGetString(const TJsonObject& object, const char* key)
{
    const TJsonObject* value = FindMember(object, key);
    if (!value || !value->IsString())
    {
        ReportMissingValue(key);
        return {};
    }
    return std::string(value->GetString(), value->GetStringLength());
}

// The log lines of one kind of cache file.
struct SCacheFileKind
{
    // Used directly as the format string with the parser's error code, so it must hold exactly one
    // %d. The other two texts are printed through "%s" and take no arguments.
    const char* parseError;
    const char* notAnArray;
    const char* cannotSave;
};

constexpr SCacheFileKind kSearchHistoryKind = {"PARSER ERROR PARSING SEARCH HISTORY FILE: %d",
                                               "INVALID SEARCH HISTORY FILE: document.IsArray() == false",
                                               "CANNOT SAVE SEARCH HISTORY FILE!"};
constexpr SCacheFileKind kPriceHistoryKind = {"PARSER ERROR PARSING PRICE HISTORY FILE: %d",
                                              "INVALID PRICE HISTORY FILE: document.IsArray() == false",
                                              "CANNOT SAVE PRICE HISTORY FILE!"};
constexpr SCacheFileKind kNotificationKind = {"PARSER ERROR PARSING NOTIFICATION FILE: %d",
                                              "INVALID NOTIFICATION FILE: document.IsArray() == false",
                                              "CANNOT SAVE NOTIFICATION FILE!"};

// Reads and parses a cache file. False (the caller's store unchanged) when the file cannot be
// opened (silently), is no JSON or has no array at its root (one log line each).
bool ReadCacheFile(const std::string& fileName, const SCacheFileKind& kind, rapidjson::Document& document)
{
    const platform::WholeFile file = platform::WholeFile::Read(fileName);
    if (!file.IsRead())
        return false;
    const std::string& text = file.Bytes();

    // Parsing by length needs no terminating zero. The parser copies strings into the document, so
    // the document stays usable after the file's bytes are gone. An empty file counts as a parse
    // error and is logged.
    document.Parse(text.data(), text.size());
    if (document.HasParseError())
    {
        TraceError(kind.parseError, static_cast<int>(document.GetParseError()));
        return false;
    }
    if (!document.IsArray())
    {
        TraceError("%s", kind.notAnArray);
        return false;
    }
    return true;
}

// Writes the document compactly. The text goes to a temporary file first and replaces the
// cache file only once it is complete, so a failed write leaves the old file whole.
void WriteCacheFile(const std::string& fileName, const SCacheFileKind& kind, const rapidjson::Document& document)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);

    const std::string temporary = fileName + ".tmp";
    std::error_code error;
    {
        // The inner block ends the stream's life before the rename, since some platforms refuse to
        // rename a file that is still open.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
        {
            TraceError("%s", kind.cannotSave);
            return;
        }
        file.write(buffer.GetString(), static_cast<std::streamsize>(buffer.GetSize()));
        // Closed by hand so that the last buffered bytes are flushed before the state is tested; a
        // full disk may show only at this point.
        file.close();
        if (!file)
        {
            std::filesystem::remove(temporary, error);
            TraceError("%s", kind.cannotSave);
            return;
        }
    }
    // The rename replaces an existing cache file. The error_code overload is used so that a
    // failure is reported in the log instead of being thrown at the caller.
    std::filesystem::rename(temporary, fileName, error);
    if (error)
    {
        std::filesystem::remove(temporary, error);
        TraceError("%s", kind.cannotSave);
    }
}

// Copies at most the field's size; a text that fills the field has no terminating zero.
template <std::size_t N>
void CopyField(char (&field)[N], const std::string& text)
{
    // Clearing the whole field first leaves no old bytes behind a shorter text and gives that text
    // its terminating zero.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

void AddString(TJsonObject& object, const char* key, const std::string& text,
               rapidjson::Document::AllocatorType& allocator)
{
    // StringRef stores only the pointer to the key, so the key must outlive the document; the
    // callers pass literals. The text is copied into the allocator and may be a temporary.
    object.AddMember(rapidjson::StringRef(key),
                     rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator),
                     allocator);
}

// Each key that is missing leaves 0 or an empty text in its field and logs a line, so an entry
// from an incomplete file is still returned. The keys must match those of WriteFilterHistory.
TOfflineshopFilterHistory ReadFilterHistory(const TJsonObject& element)
{
    TOfflineshopFilterHistory entry{};
    entry.count = JsonGetInt(element, "count");
    entry.datetime = JsonGetInt64(element, "datetime");
    const std::string name = JsonGetString(element, "item_name");
    // At most one byte less than the field is copied. As the entry starts zeroed, the name always
    // keeps a terminating zero, unlike the fields filled by CopyField.
    std::memcpy(entry.filter.name, name.data(), std::min(name.size(), sizeof(entry.filter.name) - 1));
    entry.filter.type = static_cast<uint8_t>(JsonGetInt(element, "type"));
    entry.filter.subtype = static_cast<uint8_t>(JsonGetInt(element, "subtype"));
    entry.filter.levelMin = JsonGetInt(element, "level_start");
    entry.filter.levelMax = JsonGetInt(element, "level_end");
    entry.filter.priceMin = JsonGetInt64(element, "price_start");
    entry.filter.priceMax = JsonGetInt64(element, "price_end");
    entry.filter.sash = JsonGetInt(element, "sash");
    entry.filter.alchemy = JsonGetInt(element, "alchemy");
    for (int i = 0; i < FILTER_ATTRIBUTE_NUM; ++i)
    {
        entry.filter.attrs[i].bType = static_cast<uint8_t>(JsonGetInt(element, fmt::format("attrtype{}", i).c_str()));
        entry.filter.attrs[i].sValue = static_cast<int16_t>(JsonGetInt(element, fmt::format("attrvalue{}", i).c_str()));
    }
    return entry;
}

// The object's memory belongs to the given allocator, so the result may be added only to the
// document that owns that allocator and must not outlive it.
TJsonObject WriteFilterHistory(const TOfflineshopFilterHistory& entry, rapidjson::Document::AllocatorType& allocator)
{
    TJsonObject object(rapidjson::kObjectType);
    object.AddMember("count", entry.count, allocator);
    object.AddMember("datetime", entry.datetime, allocator);
    AddString(object, "item_name", std::string(FieldText(entry.filter.name, sizeof(entry.filter.name))), allocator);
    object.AddMember("type", int(entry.filter.type), allocator);
    object.AddMember("subtype", int(entry.filter.subtype), allocator);
    object.AddMember("level_start", entry.filter.levelMin, allocator);
    object.AddMember("level_end", entry.filter.levelMax, allocator);
    object.AddMember("price_start", entry.filter.priceMin, allocator);
    object.AddMember("price_end", entry.filter.priceMax, allocator);
    object.AddMember("alchemy", entry.filter.alchemy, allocator);
    object.AddMember("sash", entry.filter.sash, allocator);
    for (int i = 0; i < FILTER_ATTRIBUTE_NUM; ++i)
    {
        // These key names are built in a temporary string that is gone after the statement, so the
        // key is copied into the allocator; a StringRef would be left pointing at freed memory.
        rapidjson::Value typeKey(fmt::format("attrtype{}", i).c_str(), allocator);
        object.AddMember(typeKey, rapidjson::Value(int(entry.filter.attrs[i].bType)), allocator);
        rapidjson::Value valueKey(fmt::format("attrvalue{}", i).c_str(), allocator);
        object.AddMember(valueKey, rapidjson::Value(int(entry.filter.attrs[i].sValue)), allocator);
    }
    return object;
}

// Elements that are not objects carry no entry; they are skipped with one line each.
bool IsEntryObject(const TJsonObject& element, const char* fileName)
{
    if (element.IsObject())
        return true;
    TraceError("%s: AN ARRAY ELEMENT IS NOT AN OBJECT, SKIPPED", fileName);
    return false;
}

// Only a plain name can be part of a file name: no folder separator, no drive, no dot names.
bool IsUsableFileNamePart(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}
} // namespace

// The old list is cleared only after the file was read, so a missing or broken file leaves the
// store as it was. All entries of the file are taken, even above kFilterHistoryMax; the next
// registration trims them.
void CPythonZubrakShop::LoadFilterHistory()
{
    rapidjson::Document document;
    if (!ReadCacheFile(kSearchHistoryFile, kSearchHistoryKind, document))
        return;
    m_filterHistory.clear();
    for (const TJsonObject& element : document.GetArray())
        if (IsEntryObject(element, kSearchHistoryFile))
            m_filterHistory.push_back(ReadFilterHistory(element));
}

void CPythonZubrakShop::SaveFilterHistory() const
{
    rapidjson::Document document(rapidjson::kArrayType);
    auto& allocator = document.GetAllocator();
    for (const TOfflineshopFilterHistory& entry : m_filterHistory)
        document.PushBack(WriteFilterHistory(entry, allocator), allocator);
    WriteCacheFile(kSearchHistoryFile, kSearchHistoryKind, document);
}

// The new entry is added before trimming, so it takes part in the search for the oldest and is
// itself removed if its date is the earliest.
void CPythonZubrakShop::RegisterFilterHistory(const TOfflineshopFilterHistory& entry)
{
    m_filterHistory.push_back(entry);
    // A loop, because a loaded file may hold more than the limit: with 30 entries loaded, the new
    // one makes 31 and six are removed to reach 25.
    while (m_filterHistory.size() > kFilterHistoryMax)
        RemoveOldestFilterHistory();
    SaveFilterHistory();
}

// Age is judged by the stored date and not by the position, because the list keeps the order of
// registration or of the file. Erasing leaves the order of the others unchanged.
void CPythonZubrakShop::RemoveOldestFilterHistory()
{
    if (m_filterHistory.empty())
        return;
    // min_element keeps the first of equal date-times, the one nearest the front.
    const auto oldest = std::min_element(
        m_filterHistory.begin(), m_filterHistory.end(),
        [](const TOfflineshopFilterHistory& a, const TOfflineshopFilterHistory& b) { return a.datetime < b.datetime; });
    m_filterHistory.erase(oldest);
}

PyObject* CPythonZubrakShop::GetFilterHistory() const
{
    CPythonListBuilder list;
    for (const TOfflineshopFilterHistory& entry : m_filterHistory)
    {
        CPythonDictBuilder dict;
        MakeFilterHistoryDict(dict, entry);
        list.Append(dict);
    }
    // The builder gives up its own reference when it goes out of scope; the one returned here
    // belongs to the caller, who must release it.
    return list.NewReference();
}

void CPythonZubrakShop::LoadPriceHistoryFile(const char* fileName, TPriceHistoryMap& cache)
{
    rapidjson::Document document;
    if (!ReadCacheFile(fileName, kPriceHistoryKind, document))
        return;
    // Reached only with a readable array, so an unreadable file does not empty the cache.
    cache.clear();
    const int64_t now = Now();
    for (const TJsonObject& element : document.GetArray())
    {
        if (!IsEntryObject(element, fileName))
            continue;
        const int32_t key = JsonGetInt(element, "key");
        const int64_t expiration = JsonGetInt64(element, "expiration");
        const int64_t price = JsonGetInt64(element, "price");
        const int32_t count = JsonGetInt(element, "count");
        // An entry that expires in this very second is still kept. A missing expiration reads as 0
        // and is dropped here as long expired.
        if (expiration < now)
            continue;
        // The key was written as a signed number and the cast restores it: hash 4000000000 is
        // stored as -294967296 and comes back as 4000000000. Of two elements with the same key the
        // later one wins. The count is raised to at least 1 because it serves as a divisor.
        cache[static_cast<uint32_t>(key)] = TOfflineshopPriceHistory{expiration, price, std::max(count, 1)};
    }
}

// Entries are written without looking at their expiration; one that ran out during the session
// stays in the map and the file until the next load drops it.
void CPythonZubrakShop::SavePriceHistoryFile(const char* fileName, const TPriceHistoryMap& cache)
{
    rapidjson::Document document(rapidjson::kArrayType);
    auto& allocator = document.GetAllocator();
    for (const auto& [key, entry] : cache)
    {
        TJsonObject object(rapidjson::kObjectType);
        // Written signed because the reader accepts only integers that fit 32 signed bits; an
        // unsigned key above 2147483647 would be refused and read as 0.
        object.AddMember("key", static_cast<int32_t>(key), allocator);
        object.AddMember("expiration", entry.expiration, allocator);
        object.AddMember("price", entry.price, allocator);
        object.AddMember("count", entry.count, allocator);
        document.PushBack(object, allocator);
    }
    WriteCacheFile(fileName, kPriceHistoryKind, document);
}

void CPythonZubrakShop::LoadPriceHistory()
{
    LoadPriceHistoryFile(kPriceHistoryVnumFile, m_vnumPriceCache);
    LoadPriceHistoryFile(kPriceHistoryHashFile, m_hashPriceCache);
}

void CPythonZubrakShop::SavePriceHistory() const
{
    SavePriceHistoryFile(kPriceHistoryVnumFile, m_vnumPriceCache);
    SavePriceHistoryFile(kPriceHistoryHashFile, m_hashPriceCache);
}

// The newest price replaces the earlier one for the vnum and, when there is one, for the hash, and
// its lifetime starts again. Both files are rewritten on each call.
void CPythonZubrakShop::RegisterItemPriceCache(uint32_t vnum, uint32_t hash, int32_t count, int64_t price)
{
    const TOfflineshopPriceHistory entry{Now() + kPriceHistoryLifetime, price, count};
    m_vnumPriceCache[vnum] = entry;
    // Hash 0 is what GetItemHash gives for items it does not tell apart. Storing it would make
    // unrelated items share one price.
    if (hash != 0)
        m_hashPriceCache[hash] = entry;
    SavePriceHistory();
}

// The hash entry is preferred because it stands for the exact item; the vnum entry, shared by all
// items of that vnum, is the fallback. The price pointer must not be null; it is written only when
// the result is true. Expiration is not checked here.
bool CPythonZubrakShop::GetItemPriceCache(uint32_t vnum, uint32_t hash, int32_t count, int64_t* price) const
{
    const TOfflineshopPriceHistory* entry = nullptr;
    if (hash != 0)
    {
        const auto found = m_hashPriceCache.find(hash);
        if (found != m_hashPriceCache.end())
            entry = &found->second;
    }
    if (!entry)
    {
        const auto found = m_vnumPriceCache.find(vnum);
        if (found == m_vnumPriceCache.end())
            return false;
        entry = &found->second;
    }
    // Registration stores the count as given, so it may be 0 until the file is next read; the
    // lower bound of 1 keeps the division below from dividing by zero.
    const uint32_t entryCount = static_cast<uint32_t>(std::max(entry->count, 1));
    const uint32_t askedCount = static_cast<uint32_t>(count);
    // With equal counts the stored price is returned exactly, with no multiplication that could
    // wrap. Otherwise it is multiplied first and divided last to lose less: 1000 for 3 pieces
    // gives 5000 / 3 = 1666 for 5, while dividing first would give 1665.
    if (entryCount == askedCount)
        *price = entry->price;
    else
    {
        // 64-bit arithmetic that wraps instead of overflowing, as the stored prices expect.
        const uint64_t product = static_cast<uint64_t>(entry->price) * askedCount;
        *price = static_cast<int64_t>(product) / static_cast<int64_t>(entryCount);
    }
    return true;
}

// An empty result tells the callers to leave the disk alone. It comes silently when there is no
// player or no name yet, and with a log line when the name is unusable.
std::string CPythonZubrakShop::GetNotificationFileName()
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    const char* name = player ? player->GetName() : nullptr;
    const std::string characterName = name ? name : "";
    if (characterName.empty())
        return {};
    if (!IsUsableFileNamePart(characterName))
    {
        TraceError("CPythonZubrakShop: the character name [%s] cannot name a notification file",
                   LogSafeText(characterName).c_str());
        return {};
    }
    // The folder is spelled out here and must stay the same as kShopFolder, the one the
    // constructor creates.
    return fmt::format("data/shop/notifications_{}.json", characterName);
}

void CPythonZubrakShop::LoadNotifications()
{
    // Cleared before anything can fail, so that one character's notifications do not remain in the
    // list after a change to another.
    m_notifications.clear();
    const std::string fileName = GetNotificationFileName();
    if (fileName.empty())
        return;
    rapidjson::Document document;
    if (!ReadCacheFile(fileName, kNotificationKind, document))
        return;
    const int64_t now = Now();
    for (const TJsonObject& element : document.GetArray())
    {
        if (!IsEntryObject(element, fileName.c_str()))
            continue;
        TOfflineshopNotification notification{};
        // The seen flag is not part of the file; whatever was loaded from an earlier run counts as
        // already seen.
        notification.seen = 1;
        notification.type = static_cast<uint8_t>(JsonGetInt(element, "type"));
        notification.what = static_cast<uint32_t>(JsonGetInt(element, "what"));
        notification.datetime = JsonGetInt64(element, "datetime");
        CopyField(notification.who, JsonGetString(element, "who"));
        CopyField(notification.format, JsonGetString(element, "format"));
        // Compared with the oldest date kept, not by the age: a date from the far past in the
        // file would overflow the subtraction.
        if (notification.datetime < now - kNotificationLifetime)
            continue;
        // Appended in file order without sorting. The list stays newest first because
        // SaveNotifications writes it in that order, and RegisterNotification depends on it.
        m_notifications.push_back(notification);
    }
}

// An empty list is written as an empty array, replacing what the file held before. The keys must
// match those read by LoadNotifications.
void CPythonZubrakShop::SaveNotifications() const
{
    const std::string fileName = GetNotificationFileName();
    if (fileName.empty())
        return;
    rapidjson::Document document(rapidjson::kArrayType);
    auto& allocator = document.GetAllocator();
    for (const TOfflineshopNotification& notification : m_notifications)
    {
        TJsonObject object(rapidjson::kObjectType);
        object.AddMember("type", int(notification.type), allocator);
        AddString(object, "who", std::string(FieldText(notification.who, sizeof(notification.who))), allocator);
        // The same signed form as the price keys, so that a value above 2147483647 passes the
        // reader's 32-bit check and is cast back unchanged.
        object.AddMember("what", static_cast<int32_t>(notification.what), allocator);
        AddString(object, "format", std::string(FieldText(notification.format, sizeof(notification.format))),
                  allocator);
        object.AddMember("datetime", notification.datetime, allocator);
        document.PushBack(object, allocator);
    }
    WriteCacheFile(fileName, kNotificationKind, document);
}

// Changes only the list in memory; keeping the notification for the next run takes a separate
// SaveNotifications call.
void CPythonZubrakShop::RegisterNotification(const TOfflineshopNotification& notification)
{
    // Finds the first strictly older entry, so a notification goes behind those with the same
    // date: with dates 50, 30, 10 a new 30 lands just before the 10. When none is older the search
    // ends at end() and the notification is appended.
    const auto older =
        std::find_if(m_notifications.begin(), m_notifications.end(),
                     [&](const TOfflineshopNotification& stored) { return stored.datetime < notification.datetime; });
    m_notifications.insert(older, notification);
}
