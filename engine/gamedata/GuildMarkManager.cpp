/*
 * Maps guilds to mark ids and owns the atlases those ids fall in, keyed by atlas index. An atlas
 * is created and loaded the first time it is requested, from a file name built out of the path
 * word, so the word should be set before the first request. Received blocks change the atlas in
 * memory only; writing it to disk is a separate call.
 */
#include "gamedata/GuildMarkManager.h"

#include "base/FilePath.h"
#include "base/LogFile.h"

#include <array>
#include <cstdio>

using namespace guildmark;

namespace
{
constexpr const char* kMarkFolder = "Data/mark";
constexpr std::size_t kMaxPathWordLength = 255;
} // namespace

CGuildMarkManager::CGuildMarkManager()
{
    // The ids come in ascending order, so the end hint makes each insertion cheap.
    for (uint32_t id = 0; id <= kMaxMarkId; ++id)
        m_freeMarkIds.insert(m_freeMarkIds.end(), id);
    CreateDirectoryPath("Data/mark/"); // folders end at a separator
}

CGuildMarkManager::~CGuildMarkManager() = default;

bool CGuildMarkManager::AddMarkIDByGuildID(uint32_t guildId, uint32_t markId)
{
    if (markId > kMaxMarkId)
        return false;
    m_markIdByGuildId.emplace(guildId, markId);
    m_freeMarkIds.erase(markId);
    return true;
}

int CGuildMarkManager::GetMarkID(uint32_t guildId) const
{
    const auto found = m_markIdByGuildId.find(guildId);
    return found == m_markIdByGuildId.end() ? -1 : static_cast<int>(found->second);
}

// With the word "10", index 2 gives "Data/mark/10_2.tga". The word is at most 255 characters long,
// so the name fits the buffer without being cut.
bool CGuildMarkManager::GetMarkImageFilename(uint32_t imageIndex, std::string* fileName) const
{
    if (imageIndex >= kImageCount || !fileName)
        return false;
    char name[512];
    std::snprintf(name, sizeof(name), "%s/%s_%lu.tga", kMarkFolder, m_pathWord.c_str(),
                  static_cast<unsigned long>(imageIndex));
    *fileName = name;
    return true;
}

CGuildMarkImage* CGuildMarkManager::GetImage(uint32_t imageIndex)
{
    const auto found = m_images.find(imageIndex);
    if (found != m_images.end())
        return found->second.get();
    std::string fileName;
    if (!GetMarkImageFilename(imageIndex, &fileName))
        return nullptr;
    // The atlas is registered before it is loaded and stays registered if loading fails. Later
    // calls then return the same object without another attempt, so callers can check IsLoaded.
    CGuildMarkImage* image = m_images.emplace(imageIndex, std::make_unique<CGuildMarkImage>()).first->second.get();
    image->Load(fileName.c_str());
    return image;
}

void CGuildMarkManager::LoadMarkImages()
{
    // Dividing a mark id by the marks per atlas gives its index: id 1300 / 1280 is atlas 1, and
    // the highest id, 6399, is atlas 4.
    std::array<bool, kImageCount> used{};
    for (const auto& [guildId, markId] : m_markIdByGuildId)
        if (markId <= kMaxMarkId)
            used[markId / kMarksPerImage] = true;
    for (uint32_t index = 0; index < kImageCount; ++index)
        if (used[index])
            GetImage(index);
}

bool CGuildMarkManager::GetBlockCRCList(uint32_t imageIndex, uint32_t* crcs) const
{
    // Looks only among registered atlases, since this const method does not load one as GetImage
    // does.
    const auto found = m_images.find(imageIndex);
    if (found == m_images.end() || !crcs)
        return false;
    found->second->GetBlockCRCList(crcs);
    return true;
}

bool CGuildMarkManager::SaveBlockFromCompressedData(uint32_t imageIndex, uint32_t blockIndex, const void* data,
                                                    std::size_t length)
{
    CGuildMarkImage* image = GetImage(imageIndex);
    return image && image->CopyBlockFromCompressedData(blockIndex, data, length);
}

bool CGuildMarkManager::SaveMarkImage(uint32_t imageIndex)
{
    std::string fileName;
    if (!GetMarkImageFilename(imageIndex, &fileName))
        return false;
    const auto found = m_images.find(imageIndex);
    if (found == m_images.end() || !found->second->Save(fileName.c_str()))
    {
        TraceError("%s Save failed\n", fileName.c_str());
        return false;
    }
    return true;
}

bool CGuildMarkManager::SetMarkPath(const std::string& word)
{
    if (word.size() > kMaxPathWordLength || word.find_first_of("/\\:") != std::string::npos ||
        word.find("..") != std::string::npos)
    {
        TraceError("CGuildMarkManager::SetMarkPath: mark file name %s refused", word.c_str());
        return false;
    }
    // Atlases already registered keep their pixels; the new word affects only file names built
    // from now on.
    m_pathWord = word;
    return true;
}
