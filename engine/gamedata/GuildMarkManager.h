#pragma once

#include "base/Singleton.h"
#include "gamedata/GuildMarkImage.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

// The client's copy of the mark server's guild marks: which mark id each guild has and the up
// to five atlases that hold the marks, stored as "Data/mark/<path word>_<index>.tga". The mark
// downloader fills it; the guild and text-tail layers read mark ids and atlas file names.
// One instance, owned by the application. Main thread only.
class CGuildMarkManager : public CSingleton<CGuildMarkManager>
{
public:
    // Creates the folder "Data/mark".
    CGuildMarkManager();
    ~CGuildMarkManager() override;

    // Binds the guild to the mark id unless it has one already. False for ids above 6399.
    bool AddMarkIDByGuildID(uint32_t guildId, uint32_t markId);
    // The guild's mark id, -1 when it has none.
    int GetMarkID(uint32_t guildId) const;
    std::size_t GetFreeMarkIDCount() const { return m_freeMarkIds.size(); }

    // "Data/mark/<path word>_<index>.tga"; false for an index above 4.
    bool GetMarkImageFilename(uint32_t imageIndex, std::string* fileName) const;
    // The loaded atlas of that index; when none is registered yet (index at most 4) a new one is
    // registered and loaded from its file, which is created when missing. Null above 4.
    CGuildMarkImage* GetImage(uint32_t imageIndex);
    // Gets every atlas that holds at least one mark id of the map, in index order.
    void LoadMarkImages();
    std::size_t GetMarkImageCount() const { return m_images.size(); }

    // False when no atlas is loaded under that index.
    bool GetBlockCRCList(uint32_t imageIndex, uint32_t* crcs) const;
    bool SaveBlockFromCompressedData(uint32_t imageIndex, uint32_t blockIndex, const void* data, std::size_t length);
    bool SaveMarkImage(uint32_t imageIndex);

    // The word that names the atlas files. It names a file inside "Data/mark": a word holding a
    // path separator, a drive colon or "..", or longer than 255 characters, is refused (logged).
    bool SetMarkPath(const std::string& word);
    const std::string& GetMarkPath() const { return m_pathWord; }

private:
    std::map<uint32_t, std::unique_ptr<CGuildMarkImage>> m_images;
    std::map<uint32_t, uint32_t> m_markIdByGuildId;
    std::set<uint32_t> m_freeMarkIds;
    std::string m_pathWord;
};
