#pragma once

#include "platform/gfx/D3DX.h"
#include "platform/sound/SoundLibrary.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The world TV: a television screen standing in the game world. Its source is an https
// address whose host is on the allowed list, or a video id of the video site. Direct video
// streams (HLS playlists and the configured direct streams) are decoded by the movie layer on
// a worker thread and their pictures drawn on the screen; their sound plays as a live stream of
// the sound library at the TV's volume, and radio streams without pictures play their sound
// alone. Sources that need a web browser engine (pages, the video site) end in the failed
// state, since the client runs no browser engine and no script or player code from outside.
// Only one TV exists. Main thread only (the worker only hands pictures and sound over).
namespace platform
{
class MovieDecoder;
}

namespace SorelWorldTV
{
enum EStatus : int
{
    STATUS_CLOSED = 0,
    STATUS_LOADING = 1,
    STATUS_PAGE_LOADED = 2,
    STATUS_SHOWING = 3,
    STATUS_FAILED = 4,
    STATUS_TIMED_OUT = 5,
};

struct SRadioStream
{
    std::string address;
    std::string displayName;
};

// Deployment settings (empty by default: then no address is allowed).
struct SSettings
{
    // The host names an https address may have, compared exactly.
    std::vector<std::string> allowedHosts;
    // The video site's watch-page address; an 11-character video id is appended.
    std::string watchPagePrefix;
    // Stream addresses played directly (two in the shipped list) and the radio that is an HLS
    // playlist, each with its display name.
    std::vector<SRadioStream> directRadioStreams;
    SRadioStream hlsRadioStream;
    // The news channel's live page, replaced by its HLS playlist.
    std::string newsPageAddress;
    std::string newsPlaylistAddress;
    // Special pages of the browser-engine path (kept for the deployment's settings file).
    std::string musicPageAddress;
    std::string sportsSiteAddress;
    // URL patterns of advertising hosts (browser-engine path).
    std::vector<std::string> requestBlockList;
};

void SetSettings(SSettings settings);

// How a direct stream is opened: by default as an https stream of the movie layer with its
// sound, giving up when `cancel` is set. Tests replace it to play local movie files; null
// restores the default.
using StreamOpener =
    std::function<bool(platform::MovieDecoder& decoder, const std::string& address, const std::atomic<bool>* cancel)>;
void SetStreamOpener(StreamOpener opener);
const SSettings& GetSettings();

// The deployment's settings file, one "key=value" per line ("#" starts a comment line):
//   allowed_host=live.example.tv            (repeated, one host each)
//   watch_page_prefix=https://video.example/watch?v=
//   radio_stream=https://radio.example/a|Radio One   (repeated; address, "|", display name)
//   hls_radio_stream=https://radio.example/b.m3u8|Radio Two
//   news_page=...   news_playlist=...   music_page=...   sports_site=...
//   block=*://*.ads.example/*               (repeated)
// Values are printable ASCII without blanks (display names may hold blanks); a line that does
// not fit is logged and skipped. At most kMaxSettingsEntries entries per list.
inline constexpr size_t kMaxSettingsEntries = 256;
SSettings ParseSettingsText(std::string_view text);
// Reads the file and makes it the settings; false (settings unchanged) when it cannot be read.
bool LoadSettings(const char* fileName);

// What an Open source turns into.
struct SSourcePlan
{
    bool videoId = false;
    // The address the TV goes to (the watch page for a video id).
    std::string navigationAddress;
    // Not empty: a stream played directly.
    std::string directStream;
};

// Exactly 11 characters, each a letter, digit, "_" or "-".
bool IsVideoId(std::string_view source);
// At most 2048 bytes, "https://", a host on the allowed list, printable ASCII without "\".
bool IsAllowedAddress(std::string_view address, const SSettings& settings);
// The source rules of Open: nothing for a refused source (also an .m3u8 address holding a
// quote, "<", ">" or a backquote).
std::optional<SSourcePlan> PlanSource(std::string_view source, const SSettings& settings);

// Opens the TV at a world position (yaw in degrees). False for a refused source or a number
// that is not finite; an open TV is closed first.
bool Open(const char* source, float x, float y, float z, float yawDegrees);
void Close();
bool IsOpen();
// Ignored unless all three are finite: yaw (degrees), pitch limited to -30..45 degrees,
// volume to 0..1. Kept across Open.
void SetControls(float yawDegrees, float pitchDegrees, float volume);
// The status; while loading (1 or 2) for more than 25 s without a picture it reads as 5.
int GetStatus();
// JSON array of the page's link names; "[]" without a page.
std::string GetLinks();
// Follows a link of the page: nothing for an index above 79 or without a page.
void SelectLink(int index);
// Caches a named asset ("sorel_hls.js" up to 1 MiB, "sorel_radio_card.js" up to 512 KiB) given
// as valid UTF-8; anything else is ignored.
void SetAsset(const char* name, const void* bytes, size_t count);
std::string GetAsset(std::string_view name);

// Runs the 100 ms step when due and draws the screen; called by the game rendering every frame.
void Tick(IDirect3DDevice9Ex* device);
// Takes over the newest decoded picture of the open TV (generation: that of the TV asking).
void Capture(uint32_t generation);

// Screen model and state, for the drawing code and its tests.
void GetPosition(float& x, float& y, float& z);
float GetYaw();
float GetPitch();
float GetVolume();
uint32_t GetGeneration();
bool HasFrame();
// The live stream of the sound library playing the TV's sound; 0 while there is none (no
// stream, no sound track, no sound output).
platform::sound::Handle GetSoundStream();
// The queue of the stream's sound (null without a sound track); closed when nothing plays it.
std::shared_ptr<const platform::sound::LivePcmQueue> GetSoundQueue();
// The screen's world transform: pitch p about the local x axis through (0, 0, 975), then yaw w
// about the vertical axis, then the move to (x, y, z).
D3DXMATRIX ScreenWorldMatrix(float x, float y, float z, float yaw, float pitch);
// +1 when the camera is on the screen's +y side, else -1.
float CameraSide(float cameraX, float cameraY, float x, float y, float yaw);
// The logo file "sorel-tv-logo.png" in the working folder; false (no logo) when it is missing,
// not a picture or larger than 4096 on a side.
bool LoadLogo();
} // namespace SorelWorldTV
