#pragma once

#include <cstdint>

// The sound library reads every sound file through these: five slots, each a mapped file
// opened with the pack manager. Main thread only.

// Installs the callbacks below in the sound library and frees all five slots. Called once the
// pack manager is ready.
void RegisterSoundFileCallbacks();

// The callbacks themselves. A name outside the client's folders (absolute, with a drive or a
// ".." step) is opened from the packs only. A handle is a slot index 0..4; one that is out of range or not in
// use is refused (close does nothing, read and seek give 0).
int SoundFileOpen(const char* fileName);
void SoundFileClose(int handle);
// Copies min(count, bytes left) and returns that number.
uint32_t SoundFileRead(int handle, void* buffer, uint32_t count);
// origin 0 from the start, 1 from the position, 2 back from the end (the mapped file's
// convention); the position stays within the file. Returns the new position.
uint32_t SoundFileSeek(int handle, int32_t offset, int origin);
