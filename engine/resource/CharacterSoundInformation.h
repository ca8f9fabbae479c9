#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CTextFileLoader;

// Sound lists of character and effect motions: text group files of the script type
// "CharacterSoundInformation" with a count and one "SoundDataNN time "file"" line per entry.
// Main thread only (the outcome message is one process-wide text).

// A sound as read: seconds into the motion and the file to play.
struct TSoundData
{
    float fTime = 0.0f;
    std::string strSoundFileName;
};

// A sound as played: the frame (1/60 s) it starts on.
struct TSoundInstance
{
    uint32_t dwFrame = 0;
    std::string strSoundFileName;
};

using TSoundDataVector = std::vector<TSoundData>;
using TSoundInstanceVector = std::vector<TSoundInstance>;

// Reads the file through the text loader's cache. A prefix, when given, is put before every
// file name. On failure the list keeps the entries read so far and the message says why.
bool LoadCharacterSoundInformation(const char* fileName, TSoundDataVector* out, const char* pathPrefix = nullptr);
// The same over a loader that already holds the file (positioned anywhere).
bool ReadCharacterSoundInformation(CTextFileLoader& loader, const char* fileName, TSoundDataVector* out,
                                   const char* pathPrefix = nullptr);
// Times to frames at 60 per second, truncated. An empty input leaves out as it was.
void ConvertSoundTimesToFrames(const TSoundDataVector& in, TSoundInstanceVector* out);
// Writes the file; an empty list deletes it instead.
bool SaveCharacterSoundInformation(const char* fileName, const TSoundDataVector& list);
// The outcome of the last load or save.
const std::string& GetCharacterSoundInformationMessage();
