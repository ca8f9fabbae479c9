/*
 * Plays a movie file picture by picture in the window and returns when it has ended or been
 * skipped. PlayMovie checks the path, opens the decoder, then builds a CMovieScreen, which sets up
 * the drawing states and puts them back when it goes, and a CMovieSound, which holds the sound
 * track as one sample. Each picture waits in WaitUntil for its time on the millisecond clock while
 * the input hooks run, and is then uploaded and shown. FadeOut, if asked for, goes on from the
 * last picture.
 */
#include "app/MovieMan.h"

#include "base/LogFile.h"
#include "config/ClientPath.h"
#include "graphics/GraphicBase.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "platform/gfx/RenderWindow.h"
#include "platform/movie/MovieDecoder.h"
#include "platform/time/Clock.h"
#include "sound/SoundBase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace
{
constexpr uint32_t kBlack = 0xFF000000u;

// Mixes one 8-bit channel and leaves it at its own bit position. The added 0.5 makes the cut to an
// integer round: from 0 to 255 at t = 0.5 gives 127.5, stored as 128.
uint32_t Channel(uint32_t from, uint32_t to, int shift, float t)
{
    const float a = float((from >> shift) & 0xFF), b = float((to >> shift) & 0xFF);
    const float v = a + (b - a) * t;
    return uint32_t(std::clamp(v + 0.5f, 0.0f, 255.0f)) << shift;
}
} // namespace

// The 2D drawing set-up of one playback: the projection of the back buffer in pixels, the
// states a plain textured quad needs, and the movie texture. Everything is put back when it
// goes.
class CMovieMan::CMovieScreen
{
public:
    // Each early return leaves m_ready false before any state has been saved, so the destructor
    // then has no state to restore.
    CMovieScreen(HWND window, int32_t movieWidth, int32_t movieHeight)
        : m_window(window), m_states(CStateManager::InstancePtr()), m_movieWidth(movieWidth), m_movieHeight(movieHeight)
    {
        IDirect3DDevice9Ex* device = CGraphicBase::GetDevice();
        if (!m_states || !device)
            return;
        uint32_t width = 0, height = 0;
        CGraphicBase::GetBackBufferSize(&width, &height);
        m_clientWidth = int32_t(width);
        m_clientHeight = int32_t(height);
        if (m_clientWidth <= 0 || m_clientHeight <= 0)
            return;
        // A dynamic texture in the default pool can be locked with discard, which Upload does for
        // each picture.
        if (FAILED(device->CreateTexture(uint32_t(movieWidth), uint32_t(movieHeight), 1, D3DUSAGE_DYNAMIC,
                                         D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &m_texture, nullptr)))
        {
            m_texture = nullptr;
            return;
        }
        D3DXMATRIX projection, identity;
        // Bottom is the client height and top is 0, so y grows downward and vertices can be given
        // in pixels.
        D3DXMatrixOrthoOffCenterRH(&projection, 0.0f, float(m_clientWidth), float(m_clientHeight), 0.0f, 0.0f, 400.0f);
        D3DXMatrixIdentity(&identity);
        // Each Save from here on has its Restore in the destructor; a state added here needs one
        // there too. The render states share one table, so those stay matched by themselves.
        m_states->SaveTransform(D3DTS_PROJECTION, &projection);
        m_states->SaveTransform(D3DTS_VIEW, &identity);
        m_states->SaveTransform(D3DTS_WORLD, &identity);
        for (const auto& [state, value] : kRenderStates)
            m_states->SaveRenderState(state, value);
        // Stage 0 passes the texture colour through unchanged, and disabling stage 1 ends the
        // chain there.
        m_states->SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        m_states->SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        m_states->SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        m_states->SaveTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        m_states->SaveSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
        m_states->SaveSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        m_states->SaveSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
        m_states->SaveSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        m_states->SaveSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
        m_states->GetTexture(0, &m_savedTexture);
        m_ready = true;
    }

    ~CMovieScreen()
    {
        if (m_ready)
        {
            // The earlier texture is bound again before the movie texture is released below.
            m_states->SetTexture(0, m_savedTexture);
            for (D3DSAMPLERSTATETYPE type :
                 {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER, D3DSAMP_MIPFILTER, D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV})
                m_states->RestoreSamplerState(0, type);
            m_states->RestoreTextureStageState(1, D3DTSS_COLOROP);
            for (D3DTEXTURESTAGESTATETYPE type : {D3DTSS_COLOROP, D3DTSS_COLORARG1, D3DTSS_ALPHAOP})
                m_states->RestoreTextureStageState(0, type);
            for (const auto& entry : kRenderStates)
                m_states->RestoreRenderState(entry.first);
            for (D3DTRANSFORMSTATETYPE type : {D3DTS_PROJECTION, D3DTS_VIEW, D3DTS_WORLD})
                m_states->RestoreTransform(type);
        }
        if (m_texture)
            m_texture->Release();
    }

    CMovieScreen(const CMovieScreen&) = delete;
    CMovieScreen& operator=(const CMovieScreen&) = delete;

    bool IsReady() const { return m_ready; }

    // One picture in its fitted rectangle; the rest of the client area in `borderColour`.
    void Draw(const std::vector<uint32_t>& pixels, uint32_t borderColour)
    {
        // A picture that cannot be uploaded or begun is passed over; the playback itself goes on.
        if (!Upload(pixels) || !CScreen::Begin())
            return;
        // The clear paints the bars; the textured box then covers the fitted rectangle.
        CGraphicBase::GetDevice()->Clear(0, nullptr, D3DCLEAR_TARGET, borderColour, 1.0f, 0);
        const RECT fit = FitRect(m_movieWidth, m_movieHeight, m_clientWidth, m_clientHeight);
        m_states->SetTexture(0, m_texture);
        CScreen::SetDiffuseColor(0xFFFFFFFFu);
        CScreen::RenderTextureBox(float(fit.left), float(fit.top), float(fit.right), float(fit.bottom), 0.0f, 0.0f,
                                  0.0f, 1.0f, 1.0f);
        m_states->SetTexture(0, nullptr);
        CScreen::End();
        CScreen::Show(m_window);
    }

    void Fill(uint32_t colour)
    {
        if (!CScreen::Begin())
            return;
        CGraphicBase::GetDevice()->Clear(0, nullptr, D3DCLEAR_TARGET, colour, 1.0f, 0);
        CScreen::End();
        CScreen::Show(m_window);
    }

private:
    static constexpr std::pair<D3DRENDERSTATETYPE, uint32_t> kRenderStates[] = {
        {D3DRS_ZENABLE, 0},   {D3DRS_ZWRITEENABLE, 0},     {D3DRS_CULLMODE, D3DCULL_NONE}, {D3DRS_LIGHTING, 0},
        {D3DRS_FOGENABLE, 0}, {D3DRS_ALPHABLENDENABLE, 0}, {D3DRS_ALPHATESTENABLE, 0},
    };

    bool Upload(const std::vector<uint32_t>& pixels)
    {
        // The row copies below rely on exactly width x height pixels; another count would read
        // past the vector or leave rows unfilled.
        if (pixels.size() != size_t(m_movieWidth) * size_t(m_movieHeight))
            return false;
        D3DLOCKED_RECT locked{};
        if (FAILED(m_texture->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD)))
            return false;
        const size_t rowBytes = size_t(m_movieWidth) * 4;
        // Copied row by row because the texture's pitch may be larger than a picture row: 100
        // pixels take 400 bytes, but the next row starts at Pitch.
        for (int32_t y = 0; y < m_movieHeight; ++y)
            std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(y) * size_t(locked.Pitch),
                        pixels.data() + size_t(y) * size_t(m_movieWidth), rowBytes);
        m_texture->UnlockRect(0);
        return true;
    }

    HWND m_window;
    CStateManager* m_states;
    int32_t m_movieWidth;
    int32_t m_movieHeight;
    int32_t m_clientWidth = 0;
    int32_t m_clientHeight = 0;
    IDirect3DTexture9* m_texture = nullptr;
    IDirect3DBaseTexture9* m_savedTexture = nullptr;
    bool m_ready = false;
};

// The movie's sound track as one sample of the sound library, from the start of the pictures
// to the end of the playback.
class CMovieMan::CMovieSound
{
public:
    // Each failure leaves m_sample at 0, which makes Play and SetVolume do nothing, so the movie
    // simply runs silent.
    explicit CMovieSound(const std::string& path)
    {
        platform::MovieAudio audio;
        if (!platform::DecodeMovieAudio(path, audio, platform::sound::kMaxDecodedSamples))
            return;
        platform::sound::ISoundLibrary& library = CSoundBase::Library();
        if (!library.IsDeviceOpen())
            return;
        const std::string wave = WaveFile(audio);
        m_sound = library.LoadSound(wave.data(), wave.size());
        m_sample = m_sound ? library.AllocateSample(false) : 0;
        if (m_sample && !library.SetSampleSound(m_sample, m_sound))
            Release();
    }

    ~CMovieSound() { Release(); }

    CMovieSound(const CMovieSound&) = delete;
    CMovieSound& operator=(const CMovieSound&) = delete;

    void Play()
    {
        if (m_sample)
            CSoundBase::Library().PlaySample(m_sample, 1);
    }

    void SetVolume(float volume)
    {
        if (m_sample)
            CSoundBase::Library().SetSampleVolume(m_sample, volume);
    }

private:
    // The sample is ended and released before the sound it plays is freed. Zeroing the handles
    // lets the destructor call this again after the constructor has.
    void Release()
    {
        platform::sound::ISoundLibrary& library = CSoundBase::Library();
        if (m_sample)
        {
            library.EndSample(m_sample);
            library.ReleaseSample(m_sample);
        }
        if (m_sound)
            library.FreeSound(m_sound);
        m_sample = m_sound = 0;
    }

    // A RIFF/WAVE file of 16-bit PCM around the samples, the form the sound library loads.
    static std::string WaveFile(const platform::MovieAudio& audio)
    {
        const uint32_t dataBytes = uint32_t(audio.samples.size() * sizeof(int16_t));
        const uint16_t blockAlign = uint16_t(audio.channels * 2);
        std::string bytes;
        // Writes the low `size` bytes of the value, lowest byte first, as RIFF files need.
        auto put = [&bytes](uint32_t value, int size) {
            for (int i = 0; i < size; ++i)
                bytes.push_back(char((value >> (8 * i)) & 0xFF));
        };
        bytes += "RIFF";
        // The RIFF size counts what follows this field: 4 bytes of form name, 24 of format chunk
        // and 8 of data header make 36, plus the samples.
        put(36 + dataBytes, 4);
        bytes += "WAVEfmt ";
        put(16, 4);
        put(1, 2); // PCM
        put(uint32_t(audio.channels), 2);
        put(uint32_t(audio.sampleRate), 4);
        // Bytes per second: 44100 Hz in stereo has a block of 4 bytes, giving 176400.
        put(uint32_t(audio.sampleRate) * blockAlign, 4);
        put(blockAlign, 2);
        put(16, 2);
        bytes += "data";
        put(dataBytes, 4);
        bytes.append(reinterpret_cast<const char*>(audio.samples.data()), dataBytes);
        return bytes;
    }

    platform::sound::Handle m_sound = 0;
    platform::sound::Handle m_sample = 0;
};

CMovieMan::CMovieMan() = default;
CMovieMan::~CMovieMan() = default;

bool CMovieMan::PlayLogo(const char* fileName)
{
    return PlayMovie(fileName, false, false, kBlack);
}

// The result tells whether the screen could be set up, not whether the end was reached: a skipped
// movie also gives true.
bool CMovieMan::PlayMovie(const char* fileName, bool skippable, bool fadeOut, uint32_t fadeColour)
{
    if (!fileName || !IsClientRelativePath(fileName))
    {
        TraceError("CMovieMan::PlayMovie: refused movie path %s", fileName ? fileName : "(null)");
        return false;
    }
    std::string name(fileName);
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::string path = (std::filesystem::current_path() / name).string();

    platform::MovieDecoder decoder;
    if (!decoder.OpenFile(path))
        return false;
    m_movieWidth = decoder.GetWidth();
    m_movieHeight = decoder.GetHeight();

    // The inner scope ends the sound and restores the drawing states before the decoder is closed
    // and the queued input dropped.
    bool played = false;
    {
        CMovieScreen screen(m_window, m_movieWidth, m_movieHeight);
        if (screen.IsReady())
        {
            played = true;
            CMovieSound sound(path);
            sound.Play();
            std::vector<uint32_t> pixels;
            int64_t timeMs = 0;
            // Taken right after the sound starts, so that picture times and sound count from about
            // the same moment.
            const uint32_t start = platform::MillisecondClock();
            bool skipped = false;
            while (!skipped && decoder.ReadFrame(pixels, timeMs))
            {
                // A picture already due is shown at once rather than dropped, so slow drawing
                // delays the pictures that follow.
                if (!WaitUntil(start + uint32_t(std::max<int64_t>(timeMs, 0)), skippable))
                {
                    skipped = true;
                    break;
                }
                screen.Draw(pixels, kBlack);
            }
            // A skipped movie fades too, from the picture that was still waiting to be shown. The
            // check for empty covers a movie that gave no picture.
            if (fadeOut && !pixels.empty())
                FadeOut(screen, sound, pixels, fadeColour);
        }
    }
    decoder.Close();
    if (m_hooks.discardInput)
        m_hooks.discardInput();
    return played;
}

void CMovieMan::Pump() const
{
    if (m_hooks.pumpInput)
        m_hooks.pumpInput();
}

bool CMovieMan::SkipHeld() const
{
    return m_hooks.isSkipHeld && m_hooks.isSkipHeld();
}

bool CMovieMan::WaitUntil(uint32_t due, bool skippable) const
{
    for (;;)
    {
        // Pumped before the time check, so events are handled at least once per picture even when
        // the playback runs late.
        Pump();
        if (skippable && SkipHeld())
            return false;
        // The signed difference survives the clock's wrap-around: due 5 with the clock at
        // 0xFFFFFFFB leaves 10 ms.
        const int32_t left = int32_t(due - platform::MillisecondClock());
        if (left <= 0)
            return true;
        // Short naps of at most 5 ms keep the window and the skip check responsive during a long
        // wait.
        platform::SleepMilliseconds(uint32_t(std::min(left, 5)));
    }
}

void CMovieMan::FadeOut(CMovieScreen& screen, CMovieSound& sound, const std::vector<uint32_t>& lastFrame,
                        uint32_t colour) const
{
    std::vector<uint32_t> blended(lastFrame.size());
    const uint32_t start = platform::MillisecondClock();
    for (;;)
    {
        Pump();
        // Progress comes from the clock, so slow drawing gives fewer steps, not a longer fade.
        const uint32_t elapsed = platform::MillisecondClock() - start;
        if (elapsed >= kFadeOutMs)
            break;
        const float t = float(elapsed) / float(kFadeOutMs);
        // Each step starts again from the untouched last picture, so rounding does not add up and
        // t stays the true share of the fade.
        std::transform(lastFrame.begin(), lastFrame.end(), blended.begin(),
                       [&](uint32_t p) { return BlendToward(p, colour, t); });
        screen.Draw(blended, BlendToward(kBlack, colour, t));
        sound.SetVolume(FadeVolume(t));
    }
    // The loop ends before t reaches 1, so silence and the full colour are set here.
    sound.SetVolume(0.0f);
    screen.Fill(colour | 0xFF000000u);
}

// Halfway, at t = 0.5, this is -50 dB, a factor of about 0.0032.
float CMovieMan::FadeVolume(float t)
{
    // -10000 x t hundredths of a decibel, as an amplitude factor.
    return std::pow(10.0f, -5.0f * std::clamp(t, 0.0f, 1.0f));
}

RECT CMovieMan::FitRect(int32_t movieWidth, int32_t movieHeight, int32_t clientWidth, int32_t clientHeight)
{
    if (movieWidth <= 0 || movieHeight <= 0 || clientWidth <= 0 || clientHeight <= 0)
        return RECT{0, 0, 0, 0};
    // Compare the aspect ratios without rounding: movieW / movieH against clientW / clientH.
    if (int64_t(movieWidth) * clientHeight >= int64_t(clientWidth) * movieHeight)
    {
        // The movie is relatively wider, so the width limits: 1920x1080 in 1024x768 gets height
        // 576 and top 96, giving the rectangle (0, 96, 1024, 672).
        const int32_t height = int32_t(int64_t(clientWidth) * movieHeight / movieWidth);
        const int32_t top = (clientHeight - height) / 2;
        return RECT{0, top, clientWidth, top + height};
    }
    // Here the height limits: 640x480 in 1920x1080 gets width 1440 and left 240, giving (240, 0,
    // 1680, 1080).
    const int32_t width = int32_t(int64_t(clientHeight) * movieWidth / movieHeight);
    const int32_t left = (clientWidth - width) / 2;
    return RECT{left, 0, left + width, clientHeight};
}

uint32_t CMovieMan::BlendToward(uint32_t pixel, uint32_t colour, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return 0xFF000000u | Channel(pixel, colour, 16, t) | Channel(pixel, colour, 8, t) | Channel(pixel, colour, 0, t);
}
