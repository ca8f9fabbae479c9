/*
 * Plays one video stream at a time on a screen model standing in the game world. Open turns the
 * source into a plan and, for a direct stream, starts a CStreamWorker, whose thread decodes
 * pictures and sound while the rest of the program runs. Tick then follows the worker, takes its
 * newest picture into the shared STV state, uploads it as a texture and draws the screen. That STV
 * has no lock, only the worker's hand-over members do, so the functions here belong on one thread.
 * Settings and the stream opener are read when a stream is opened, so they must be set before
 * Open.
 */
#include "app/WorldTV.h"

#include "base/LogFile.h"
#include "graphics/GraphicBase.h"
#include "graphics/StateManager.h"
#include "platform/file/WholeFile.h"
#include "platform/gfx/D3DXTexture.h"
#include "platform/gfx/ImageFile.h"
#include "platform/movie/MovieDecoder.h"
#include "platform/text/CodePage.h"
#include "platform/time/Clock.h"
#include "sound/SoundBase.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>

namespace SorelWorldTV
{
namespace
{
constexpr float kDegreesToRadians = 3.1415927f / 180.0f;
constexpr size_t kMaxAddressLength = 2048;
constexpr uint32_t kTimerStepMs = 100;
// Counts from Open for a stream that has opened but shown no picture. The longer kStatusTimeoutMs
// below also covers a stream that is still opening.
constexpr uint32_t kTimerTimeoutMs = 20000;
constexpr uint32_t kStatusTimeoutMs = 25000;
// Applies to the decoder's own OpenStream only; an installed StreamOpener is not given this limit.
constexpr uint32_t kStreamOpenTimeoutMs = 15000;
// Sound is handed to the output this far ahead of its time, so that the output's own buffering
// does not run dry between two pieces; pictures are shown at their time.
constexpr int64_t kSoundLeadMs = 300;
// Largest width or height of a picture. The worker drops larger ones and Capture checks again
// before the size reaches the texture code.
constexpr int32_t kMaxFrameSide = 2048;
constexpr uint32_t kMaxLogoSide = 4096;
constexpr size_t kMaxPlayerLibraryBytes = 1048576;
constexpr size_t kMaxRadioCardBytes = 524288;
constexpr const char* kLogoFile = "sorel-tv-logo.png";
// 1024 x 128 is 8 to 1, the same shape as the 560 x 70 quad the logo is drawn on, so the texture
// is not stretched on the screen.
constexpr uint32_t kLogoTextureWidth = 1024;
constexpr uint32_t kLogoTextureHeight = 128;

// Screen model colours.
constexpr uint32_t kNoPictureColour = 0xFF100C08u;
constexpr uint32_t kFrameColour = 0xFF704B23u;
constexpr uint32_t kLightBevelColour = 0xFFA08A60u;
constexpr uint32_t kDarkBevelColour = 0xFF806C48u;
// As a vertex colour multiplied with a texture, white leaves the texture's colours unchanged.
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Decodes a direct stream on its own thread, hands over the newest picture and pushes the sound
// into a queue that a live stream of the sound library plays.
class CStreamWorker
{
public:
    // The thread starts inside the constructor and owns its copy of the address, so the caller's
    // string may go at once.
    CStreamWorker(std::string address, StreamOpener opener)
        : m_opener(std::move(opener)), m_thread([this, address = std::move(address)] { Run(address); })
    {
    }

    ~CStreamWorker()
    {
        // The flag has to be set before the join, or the join would wait for the stream to end by
        // itself. The thread uses this object's members, so it must have finished before they are
        // destroyed.
        m_cancel = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    CStreamWorker(const CStreamWorker&) = delete;
    CStreamWorker& operator=(const CStreamWorker&) = delete;

    enum class EState
    {
        Opening,
        Playing,
        Failed,
    };

    EState GetState()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_state;
    }

    // The sound's queue once the stream is open and has sound (null otherwise); the caller
    // plays it or closes it.
    std::shared_ptr<platform::sound::LivePcmQueue> GetSound()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_sound;
    }

    // Moves the newest picture out when it is newer than `serial`.
    bool TakePicture(uint64_t& serial, std::vector<uint32_t>& pixels, int32_t& width, int32_t& height)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // The serial starts at 0 and grows by one per picture, so a caller starting with 0 gets
        // the first one. The pixels are empty when the newest picture has already been moved out.
        if (m_serial == serial || m_pixels.empty())
            return false;
        serial = m_serial;
        // The swap keeps the lock short, as no pixels are copied. Clearing afterwards drops
        // whatever the caller's vector held, so that it cannot be taken for a picture later.
        pixels.swap(m_pixels);
        m_pixels.clear();
        width = m_width;
        height = m_height;
        return true;
    }

private:
    void SetState(EState state)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_state = state;
    }

    // Sleeps until the picture's time, in short steps so that Close is not held up.
    bool WaitFor(uint32_t start, int64_t timeMs)
    {
        for (;;)
        {
            if (m_cancel)
                return false;
            // The subtraction gives the time since the start, and a piece whose time has passed
            // has nothing left to wait for. A late picture is therefore handed over at once, not
            // skipped.
            const int64_t left = timeMs - int64_t(platform::MillisecondClock() - start);
            if (left <= 0)
                return true;
            // With 50 ms left this sleeps 20, 20 and then 10 ms, looking at the cancel flag before
            // each sleep.
            platform::SleepMilliseconds(uint32_t(std::min<int64_t>(left, 20)));
        }
    }

    void Run(const std::string& address)
    {
        platform::MovieDecoder decoder;
        // The cancel flag goes along so that an opening that takes long can be broken off when the
        // worker is destroyed.
        const bool opened = m_opener ? m_opener(decoder, address, &m_cancel)
                                     : decoder.OpenStream(address, &m_cancel, kStreamOpenTimeoutMs, true);
        if (!opened)
        {
            // This is the one place that reports a failure, so a stream that has reached Playing
            // does not turn into Failed later.
            SetState(EState::Failed);
            return;
        }
        std::shared_ptr<platform::sound::LivePcmQueue> sound;
        if (decoder.HasSound())
            sound = std::make_shared<platform::sound::LivePcmQueue>(decoder.SoundChannels(), decoder.SoundSampleRate());
        {
            // Queue and state change under one lock. StartSound asks for the queue only once,
            // after it has seen Playing, so a queue stored later would be missed and the stream
            // would stay silent.
            std::lock_guard<std::mutex> lock(m_lock);
            m_sound = sound;
            m_state = EState::Playing;
        }
        std::vector<uint32_t> pixels;
        std::vector<int16_t> pcm;
        int64_t timeMs = 0;
        bool first = true;
        int64_t firstTimeMs = 0;
        uint32_t start = 0;
        for (;;)
        {
            if (m_cancel)
                return;
            const platform::MovieDecoder::EMedia media = decoder.ReadMedia(pixels, pcm, timeMs);
            // The state stays Playing at the end of the stream, so the last picture remains on the
            // screen until Close.
            if (media == platform::MovieDecoder::EMedia::End)
                return;
            // Live streams start at any time stamp: everything is paced from the first piece.
            if (first)
            {
                first = false;
                firstTimeMs = timeMs;
                start = platform::MillisecondClock();
            }
            if (media == platform::MovieDecoder::EMedia::Sound)
            {
                // With a first piece stamped 90000, sound stamped 92000 goes to the queue 1700 ms
                // after the start, while a picture with the same stamp is held until 2000 ms.
                if (!WaitFor(start, timeMs - firstTimeMs - kSoundLeadMs))
                    return;
                // A full queue means the output is not taking the sound (or has closed it): the
                // rest of the piece is dropped rather than kept.
                if (sound)
                    sound->Push(pcm.data(), pcm.size() / size_t(sound->Channels()));
                continue;
            }
            if (!WaitFor(start, timeMs - firstTimeMs))
                return;
            const int32_t width = decoder.GetWidth(), height = decoder.GetHeight();
            // The size is checked after the wait, so a dropped picture still takes up its time and
            // the pieces after it keep their pace.
            if (width > kMaxFrameSide || height > kMaxFrameSide)
                continue;
            std::lock_guard<std::mutex> lock(m_lock);
            // There is one slot and no queue: a picture nobody has taken is replaced by the newer
            // one. The swap also gives the decoder an old buffer to fill again.
            m_pixels.swap(pixels);
            m_width = width;
            m_height = height;
            ++m_serial;
        }
    }

    // Copied at construction, so a later SetStreamOpener affects only the next stream.
    StreamOpener m_opener;
    // Written by the destructor and read by the thread without the lock, hence atomic. The members
    // below it, up to the thread, are shared under m_lock.
    std::atomic<bool> m_cancel{false};
    std::mutex m_lock;
    EState m_state = EState::Opening;
    std::shared_ptr<platform::sound::LivePcmQueue> m_sound;
    std::vector<uint32_t> m_pixels;
    int32_t m_width = 0;
    int32_t m_height = 0;
    uint64_t m_serial = 0;
    // Must stay the last member. Members are initialised in the order of declaration, and the
    // thread uses the lock, the flag and the state as soon as it starts.
    std::thread m_thread;
};

// A texture this code holds a reference to, with the size it was made for. Only the frame texture
// fills in the size; for the logo it stays 0.
struct STexture
{
    IDirect3DTexture9* texture = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;

    void Release()
    {
        // The reset to an empty STexture makes a second Release do nothing.
        if (texture)
            texture->Release();
        *this = STexture{};
    }
};

// Everything about the one TV. Position, yaw, pitch, volume, settings, opener and assets outlive
// Close; the picture, sound, worker and logo belong to one opening.
struct STV
{
    bool open = false;
    // Moves on with each Close. A Capture call carrying an older number is ignored, so it cannot
    // touch the stream opened afterwards.
    uint32_t generation = 0;
    int status = STATUS_CLOSED;
    // True once the worker has opened the stream; until then TimerStep takes no pictures.
    bool pageLoaded = false;
    uint32_t navigationStart = 0;
    uint32_t lastTimerStep = 0;
    // Pictures accepted since Open; 0 after the timeout is what makes TimerStep report
    // STATUS_TIMED_OUT.
    uint32_t framesCaptured = 0;
    std::string navigationAddress;
    std::string directStream;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float yaw = 0.0f;
    float pitch = 15.0f * kDegreesToRadians;
    float volume = 0.8f;
    // The picture last accepted by Capture, one 32-bit value per pixel. Its size is exactly
    // frameWidth * frameHeight, which UploadFrame relies on when it copies rows.
    std::vector<uint32_t> frame;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    // Serial of the picture last taken from the worker. Each worker counts from 0 again, so Close
    // has to reset this too.
    uint64_t frameSerial = 0;
    // Set when the pixels are newer than the texture; cleared only after a successful upload.
    bool frameChanged = false;
    std::string logoFile;
    std::string links = "[]";
    std::string playerLibrary;
    std::string radioCard;
    StreamOpener streamOpener;
    std::unique_ptr<CStreamWorker> worker;
    // The live stream playing the worker's sound (0: none), tried once per stream.
    platform::sound::Handle sound = 0;
    std::shared_ptr<platform::sound::LivePcmQueue> soundQueue;
    bool soundTried = false;
    STexture frameTexture;
    STexture logoTexture;
    bool logoTextureTried = false;
    SSettings settings;
};

STV& TV()
{
    // Built on the first call. If a stream is still open when the program ends, destroying this
    // object destroys the worker, which joins its thread.
    static STV tv;
    return tv;
}

bool IsVideoIdChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool IsValidUtf8(std::string_view bytes)
{
    std::u32string decoded;
    if (!platform::CodePageToUtf32(65001, bytes, decoded))
        return false;
    // Bytes that are not UTF-8 come back as lone surrogates, which valid UTF-8 cannot encode.
    return std::none_of(decoded.begin(), decoded.end(), [](char32_t c) { return c >= 0xD800 && c <= 0xDFFF; });
}

// The TV's volume on its sound; 0 is silence.
void ApplyVolume(const STV& tv)
{
    if (tv.sound)
        CSoundBase::Library().SetStreamVolume(tv.sound, tv.volume);
}

// Plays the worker's sound through the sound library; without an output its queue is closed,
// so that the worker drops the sound instead of keeping it.
void StartSound(STV& tv)
{
    if (tv.soundTried)
        return;
    // Set before the queue is looked at, so that a stream without sound or an output that will not
    // open is not tried again on every poll.
    tv.soundTried = true;
    const std::shared_ptr<platform::sound::LivePcmQueue> queue = tv.worker->GetSound();
    if (!queue)
        return;
    // Kept even if the output does not open; GetSoundQueue then returns the closed queue while
    // GetSoundStream returns 0.
    tv.soundQueue = queue;
    tv.sound = CSoundBase::Library().OpenLiveStream(queue);
    if (!tv.sound)
    {
        queue->Close();
        return;
    }
    // The volume is set before playing starts, so that the first samples already come at the TV's
    // volume.
    ApplyVolume(tv);
    CSoundBase::Library().PlayStream(tv.sound, 1);
}

void StopSound(STV& tv)
{
    if (tv.sound)
        CSoundBase::Library().CloseStream(tv.sound);
    tv.sound = 0;
    tv.soundQueue.reset();
    // Allows the next stream its own single try.
    tv.soundTried = false;
}

// Follows the worker: an opened stream is a loaded page, a failed one a failed page.
void PollWorker(STV& tv)
{
    if (!tv.open || !tv.worker)
        return;
    switch (tv.worker->GetState())
    {
    case CStreamWorker::EState::Opening: return;
    case CStreamWorker::EState::Playing:
        StartSound(tv);
        if (!tv.pageLoaded)
        {
            tv.pageLoaded = true;
            // Only a loading TV moves on, so that a status reached in another way is not
            // overwritten.
            if (tv.status == STATUS_LOADING)
                tv.status = STATUS_PAGE_LOADED;
        }
        return;
    case CStreamWorker::EState::Failed:
        tv.pageLoaded = false;
        tv.status = STATUS_FAILED;
        // The thread has nothing left to do after reporting the failure, so the join is short.
        // Without a worker later polls return early and the failed status stays. No sound was
        // started, as that needs Playing.
        tv.worker.reset();
        return;
    }
}

void TimerStep(STV& tv)
{
    const uint32_t now = platform::MillisecondClock();
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x00000060 is 112
    // ms. Pictures are thus taken at most about ten times a second, and missed steps are not made
    // up for.
    if (now - tv.lastTimerStep < kTimerStepMs)
        return;
    tv.lastTimerStep = now;
    if (!tv.open || !tv.worker || !tv.pageLoaded)
        return;
    // Opened at 1000 without a picture, the TV times out at the first step after 21000. Capture
    // comes after this check, so a picture that arrives late still turns the status to
    // STATUS_SHOWING.
    if (now - tv.navigationStart > kTimerTimeoutMs && tv.framesCaptured == 0)
        tv.status = STATUS_TIMED_OUT;
    Capture(tv.generation);
}

// Every device state the screen drawing touches, put back when it goes.
class CSavedStates
{
public:
    // Reads through the same state manager that DrawScreen writes through. The object has to exist
    // before the first change, and its destructor undoes the changes on leaving the scope.
    explicit CSavedStates(CStateManager& states) : m_states(states)
    {
        for (D3DRENDERSTATETYPE state : kRenderStates)
            m_renderStates[state] = m_states.GetRenderState(state);
        for (uint32_t stage = 0; stage < 2; ++stage)
            for (size_t i = 0; i < std::size(kStageStates); ++i)
                m_states.GetTextureStageState(stage, kStageStates[i], &m_stageStates[stage][i]);
        for (size_t i = 0; i < std::size(kSamplerStates); ++i)
            m_states.GetSamplerState(0, kSamplerStates[i], &m_samplerStates[i]);
        m_states.GetTransform(D3DTS_WORLD, &m_world);
        m_states.GetTexture(0, &m_texture);
        m_fvf = m_states.GetFVF();
        m_vertexShader = m_states.GetVertexShader();
        m_pixelShader = m_states.GetPixelShader();
    }

    ~CSavedStates()
    {
        m_states.SetVertexShader(m_vertexShader);
        m_states.SetPixelShader(m_pixelShader);
        m_states.SetFVF(m_fvf);
        m_states.SetTexture(0, m_texture);
        m_states.SetTransform(D3DTS_WORLD, &m_world);
        for (size_t i = 0; i < std::size(kSamplerStates); ++i)
            m_states.SetSamplerState(0, kSamplerStates[i], m_samplerStates[i]);
        for (uint32_t stage = 0; stage < 2; ++stage)
            for (size_t i = 0; i < std::size(kStageStates); ++i)
                m_states.SetTextureStageState(stage, kStageStates[i], m_stageStates[stage][i]);
        for (D3DRENDERSTATETYPE state : kRenderStates)
            m_states.SetRenderState(state, m_renderStates[state]);
    }

    CSavedStates(const CSavedStates&) = delete;
    CSavedStates& operator=(const CSavedStates&) = delete;

private:
    // A state that DrawScreen newly sets must be added to these lists, or its value would leak
    // into whatever is drawn next.
    static constexpr D3DRENDERSTATETYPE kRenderStates[] = {
        D3DRS_LIGHTING,         D3DRS_FOGENABLE, D3DRS_CULLMODE,  D3DRS_ZENABLE,         D3DRS_ZWRITEENABLE,
        D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND,  D3DRS_DESTBLEND, D3DRS_ALPHATESTENABLE,
    };
    static constexpr D3DTEXTURESTAGESTATETYPE kStageStates[] = {D3DTSS_COLOROP, D3DTSS_COLORARG1, D3DTSS_COLORARG2,
                                                                D3DTSS_ALPHAOP, D3DTSS_ALPHAARG1, D3DTSS_ALPHAARG2};
    static constexpr D3DSAMPLERSTATETYPE kSamplerStates[] = {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER, D3DSAMP_MIPFILTER,
                                                             D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV};

    CStateManager& m_states;
    // Indexed by the Direct3D state number itself, so it is as large as the manager's table; the
    // two arrays below are indexed by position in their lists.
    uint32_t m_renderStates[CStateManager::kRenderStates] = {};
    uint32_t m_stageStates[2][std::size(kStageStates)] = {};
    uint32_t m_samplerStates[std::size(kSamplerStates)] = {};
    D3DXMATRIX m_world;
    IDirect3DBaseTexture9* m_texture = nullptr;
    uint32_t m_fvf = 0;
    IDirect3DVertexShader9* m_vertexShader = nullptr;
    IDirect3DPixelShader9* m_pixelShader = nullptr;
};

PDTVertex Vertex(float x, float y, float z, uint32_t colour, float u = 0.0f, float v = 0.0f)
{
    PDTVertex vertex;
    vertex.position = D3DXVECTOR3(x, y, z);
    vertex.diffuse = colour;
    vertex.texCoord = D3DXVECTOR2(u, v);
    return vertex;
}

// A quad across x (x1..x2) and up z (z1..z2) at depth y; u runs from u1 at x1 to u2 at x2,
// v from 0 at the top to 1 at the bottom.
void AddQuad(std::vector<PDTVertex>& out, float x1, float x2, float z1, float z2, float y, uint32_t colour,
             float u1 = 0.0f, float u2 = 1.0f)
{
    // The two triangles share the diagonal from top right to bottom left, giving six vertices for
    // a triangle list.
    const PDTVertex topLeft = Vertex(x1, y, z2, colour, u1, 0.0f), topRight = Vertex(x2, y, z2, colour, u2, 0.0f);
    const PDTVertex bottomLeft = Vertex(x1, y, z1, colour, u1, 1.0f), bottomRight = Vertex(x2, y, z1, colour, u2, 1.0f);
    out.insert(out.end(), {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
}

void AddBox(std::vector<PDTVertex>& out, float x1, float x2, float z1, float z2, float y1, float y2, uint32_t colour)
{
    // The corner number is made of bits: 1 picks x2, 2 picks y2 and 4 picks z2. Corner 5 is 4 + 1,
    // that is x2, y1, z2.
    const D3DXVECTOR3 c[8] = {{x1, y1, z1}, {x2, y1, z1}, {x1, y2, z1}, {x2, y2, z1},
                              {x1, y1, z2}, {x2, y1, z2}, {x1, y2, z2}, {x2, y2, z2}};
    // In each face the second and third corners form the shared diagonal. Opposite faces are
    // listed in the same turning direction, so one of each pair faces inwards and the box needs
    // culling switched off.
    static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 4, 5},
                                         {2, 3, 6, 7}, {0, 2, 4, 6}, {1, 3, 5, 7}};
    for (const auto& f : kFaces)
    {
        const PDTVertex a = Vertex(c[f[0]].x, c[f[0]].y, c[f[0]].z, colour),
                        b = Vertex(c[f[1]].x, c[f[1]].y, c[f[1]].z, colour);
        const PDTVertex d = Vertex(c[f[2]].x, c[f[2]].y, c[f[2]].z, colour),
                        e = Vertex(c[f[3]].x, c[f[3]].y, c[f[3]].z, colour);
        out.insert(out.end(), {a, b, d, d, b, e});
    }
}

void Draw(CStateManager& states, const std::vector<PDTVertex>& vertices)
{
    if (!vertices.empty())
        states.DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(vertices.size() / 3), vertices.data(), sizeof(PDTVertex));
}

// Brings the frame texture up to date and tells whether there is a picture to draw. On false
// DrawScreen fills the screen with the plain dark colour instead.
bool UploadFrame(IDirect3DDevice9Ex* device, STV& tv)
{
    if (tv.frame.empty())
        return false;
    const uint32_t width = uint32_t(tv.frameWidth), height = uint32_t(tv.frameHeight);
    // A texture's size is fixed when it is made, so a stream that changes its picture size needs a
    // new one.
    if (!tv.frameTexture.texture || tv.frameTexture.width != width || tv.frameTexture.height != height)
    {
        tv.frameTexture.Release();
        if (FAILED(device->CreateTexture(width, height, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT,
                                         &tv.frameTexture.texture, nullptr)))
        {
            tv.frameTexture = STexture{};
            return false;
        }
        tv.frameTexture.width = width;
        tv.frameTexture.height = height;
        // The new texture holds no picture yet, so the pixels must be copied even if they were
        // uploaded to the old one.
        tv.frameChanged = true;
    }
    if (!tv.frameChanged)
        return true;
    D3DLOCKED_RECT locked{};
    // Discarding gives up the old contents, so the whole picture has to be written. If the lock
    // fails, frameChanged stays set and the next draw tries again.
    if (FAILED(tv.frameTexture.texture->LockRect(0, &locked, nullptr, D3DLOCK_DISCARD)))
        return false;
    // Copied row by row because the texture's pitch may be larger than width * 4 bytes, while the
    // rows in the frame follow each other without gaps.
    for (uint32_t row = 0; row < height; ++row)
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(row) * size_t(locked.Pitch),
                    tv.frame.data() + size_t(row) * width, size_t(width) * 4);
    tv.frameTexture.texture->UnlockRect(0);
    tv.frameChanged = false;
    return true;
}

// The logo as the 1024 x 128 texture with a full mip chain the screen draws.
void MakeLogoTexture(IDirect3DDevice9Ex* device, STV& tv)
{
    if (tv.logoTextureTried || tv.logoFile.empty())
        return;
    // One try per loaded logo: a file that cannot be made into a texture would otherwise be
    // decoded again on every draw. LoadLogo and Close clear the flag.
    tv.logoTextureTried = true;
    if (FAILED(D3DXCreateTextureFromFileInMemoryEx(device, tv.logoFile.data(), uint32_t(tv.logoFile.size()),
                                                   kLogoTextureWidth, kLogoTextureHeight, D3DX_DEFAULT, 0,
                                                   D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, D3DX_FILTER_LINEAR,
                                                   D3DX_FILTER_BOX, 0, nullptr, nullptr, &tv.logoTexture.texture)))
        tv.logoTexture.texture = nullptr;
}

void DrawScreen(IDirect3DDevice9Ex* device, STV& tv)
{
    CStateManager* statesPtr = CStateManager::InstancePtr();
    if (!statesPtr)
        return;
    CStateManager& states = *statesPtr;

    D3DXMATRIX view, inverseView;
    states.GetTransform(D3DTS_VIEW, &view);
    // The last row of the inverted view matrix is the camera's position in the world. A view that
    // cannot be inverted gives none, and nothing is drawn.
    if (!D3DXMatrixInverse(&inverseView, nullptr, &view))
        return;
    const float side = CameraSide(inverseView._41, inverseView._42, tv.x, tv.y, tv.yaw);

    // Must come before the first state change below.
    CSavedStates saved(states);
    // Done before drawing, as the result decides between the picture and the plain dark quad.
    const bool textured = UploadFrame(device, tv);
    MakeLogoTexture(device, tv);

    const D3DXMATRIX world = ScreenWorldMatrix(tv.x, tv.y, tv.z, tv.yaw, tv.pitch);
    states.SetTransform(D3DTS_WORLD, &world);
    states.SetVertexShader(nullptr);
    states.SetPixelShader(nullptr);
    states.SetFVF(D3DFVF_PDT);
    states.SetRenderState(D3DRS_LIGHTING, 0);
    states.SetRenderState(D3DRS_FOGENABLE, 0);
    states.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states.SetRenderState(D3DRS_ZENABLE, 1);
    states.SetRenderState(D3DRS_ZWRITEENABLE, 1);
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    states.SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    states.SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    states.SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    states.SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    states.SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);

    // Seen from the +y side the picture is mirrored, so that it reads the right way round.
    const float u1 = side > 0.0f ? 1.0f : 0.0f, u2 = 1.0f - u1;
    std::vector<PDTVertex> plain;
    // The frame is four bars around an opening of 1600 x 900 units, which is 16 to 9. A picture of
    // another shape is stretched to fill it.
    AddBox(plain, -850, 850, 1450, 1495, -30, 30, kFrameColour);
    AddBox(plain, -850, 850, 455, 550, -30, 30, kFrameColour);
    AddBox(plain, -850, -800, 550, 1450, -30, 30, kFrameColour);
    AddBox(plain, 800, 850, 550, 1450, -30, 30, kFrameColour);
    if (!textured)
        AddQuad(plain, -800, 800, 550, 1450, 0, kNoPictureColour);
    // The bars reach 30 units to either side, so 31 puts the bevel just in front of the face
    // towards the camera and keeps the two from flickering through each other. The logo at 32 lies
    // in front of both.
    const float bevelDepth = side * 31.0f;
    AddQuad(plain, -843, 843, 1482, 1488, bevelDepth, kLightBevelColour);
    AddQuad(plain, -843, 843, 456, 462, bevelDepth, kDarkBevelColour);
    AddQuad(plain, -843, -837, 468, 1482, bevelDepth, kLightBevelColour);
    AddQuad(plain, 837, 843, 468, 1482, bevelDepth, kDarkBevelColour);
    states.SetTexture(0, nullptr);
    // Takes the vertex colour alone, as the frame parts have no texture.
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    Draw(states, plain);

    if (textured)
    {
        std::vector<PDTVertex> picture;
        AddQuad(picture, -800, 800, 550, 1450, 0, kWhite, u1, u2);
        states.SetTexture(0, tv.frameTexture.texture);
        states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        Draw(states, picture);
    }

    if (tv.logoTexture.texture)
    {
        std::vector<PDTVertex> logo;
        AddQuad(logo, -280, 280, 466, 536, side * 32.0f, kWhite, u1, u2);
        // The logo comes last because its see-through parts blend with what is already drawn
        // behind it.
        states.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
        states.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        states.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        // Only the logo has smaller mip levels to blend between; the frame texture is made with
        // one.
        states.SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_LINEAR);
        states.SetTexture(0, tv.logoTexture.texture);
        Draw(states, logo);
    }
    states.SetTexture(0, nullptr);
}
} // namespace

void SetSettings(SSettings settings)
{
    // Replaces the settings as a whole. A stream that is already open keeps playing by the plan
    // made when it was opened.
    TV().settings = std::move(settings);
}

void SetStreamOpener(StreamOpener opener)
{
    TV().streamOpener = std::move(opener);
}

const SSettings& GetSettings()
{
    // A reference to the live settings: the next SetSettings changes what it shows.
    return TV().settings;
}

namespace
{
// Accepts 1 to 2048 printable ASCII characters. Tabs and bytes above 127 are refused, so a radio
// name cannot hold accented letters.
bool IsSettingValue(std::string_view value, bool blanksAllowed)
{
    if (value.empty() || value.size() > kMaxAddressLength)
        return false;
    return std::all_of(value.begin(), value.end(),
                       [blanksAllowed](char c) { return (c >= '!' && c <= '~') || (blanksAllowed && c == ' '); });
}

std::string_view Trim(std::string_view text)
{
    // Stripping the carriage return lets files with Windows line ends parse like others.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool ParseRadio(std::string_view value, SRadioStream& out)
{
    // Split at the first bar, so a name may contain further ones: "addr | Night|Day" gives the
    // address "addr" and the name "Night|Day". The output is written only when both halves are
    // valid.
    const size_t bar = value.find('|');
    if (bar == std::string_view::npos)
        return false;
    const std::string_view address = Trim(value.substr(0, bar)), name = Trim(value.substr(bar + 1));
    if (!IsSettingValue(address, false) || !IsSettingValue(name, true))
        return false;
    out = SRadioStream{std::string(address), std::string(name)};
    return true;
}

bool AddEntry(std::vector<std::string>& list, std::string_view value)
{
    // A full list refuses further entries and keeps those it has. Duplicates are not looked for
    // and count towards the limit.
    if (list.size() >= kMaxSettingsEntries || !IsSettingValue(value, false))
        return false;
    list.emplace_back(value);
    return true;
}

bool SetValue(std::string& target, std::string_view value)
{
    if (!IsSettingValue(value, false))
        return false;
    target = std::string(value);
    return true;
}

// Applies one line and returns false for an unknown key or a refused value, which the caller logs.
// Keys for lists add an entry each time; for the others the last valid line wins, and a refused
// one leaves the earlier value in place.
bool ApplySetting(SSettings& settings, std::string_view key, std::string_view value)
{
    if (key == "allowed_host")
        return AddEntry(settings.allowedHosts, value);
    if (key == "block")
        return AddEntry(settings.requestBlockList, value);
    if (key == "radio_stream")
    {
        SRadioStream radio;
        if (settings.directRadioStreams.size() >= kMaxSettingsEntries || !ParseRadio(value, radio))
            return false;
        settings.directRadioStreams.push_back(std::move(radio));
        return true;
    }
    if (key == "hls_radio_stream")
        return ParseRadio(value, settings.hlsRadioStream);
    if (key == "watch_page_prefix")
        return SetValue(settings.watchPagePrefix, value);
    if (key == "news_page")
        return SetValue(settings.newsPageAddress, value);
    if (key == "news_playlist")
        return SetValue(settings.newsPlaylistAddress, value);
    if (key == "music_page")
        return SetValue(settings.musicPageAddress, value);
    if (key == "sports_site")
        return SetValue(settings.sportsSiteAddress, value);
    return false;
}
} // namespace

SSettings ParseSettingsText(std::string_view text)
{
    // Starts from the defaults, not from the current settings, so a key missing in the text falls
    // back to its default.
    SSettings settings;
    int lineNumber = 0;
    while (!text.empty())
    {
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank lines and comments are counted as well, so that the logged number matches the
        // file.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        // Split at the first equals sign, so a value may hold more of them: "news_page=p?id=3"
        // gives the value "p?id=3". A '#' starts a comment only at the front of a line.
        const size_t equals = line.find('=');
        const bool applied = equals != std::string_view::npos &&
                             ApplySetting(settings, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
        if (!applied)
            TraceError("SorelWorldTV: settings line %d ignored", lineNumber);
    }
    return settings;
}

bool LoadSettings(const char* fileName)
{
    if (!fileName)
        return false;
    const platform::WholeFile file = platform::WholeFile::Read(fileName);
    if (!file.IsRead())
    {
        // A missing file is the usual case; only one that is there and unreadable is news.
        if (!file.IsMissing())
            TraceError("SorelWorldTV: %s %s; the settings stay as they were", fileName, file.Reason().c_str());
        return false;
    }
    // Reached only after a full read. Lines that were ignored do not make the load fail; it still
    // returns true.
    SetSettings(ParseSettingsText(file.Bytes()));
    return true;
}

bool IsVideoId(std::string_view source)
{
    // Exactly 11 letters, digits, underscores or hyphens. A full address contains ':' and '/', so
    // no source can be both a video id and an address.
    return source.size() == 11 && std::all_of(source.begin(), source.end(), IsVideoIdChar);
}

bool IsAllowedAddress(std::string_view address, const SSettings& settings)
{
    constexpr std::string_view kScheme = "https://";
    if (address.size() > kMaxAddressLength || address.substr(0, kScheme.size()) != kScheme)
        return false;
    // Blanks and control characters are refused, and so is the backslash, which some URL readers
    // take for a slash, so that they would end the host at another place than the code below.
    if (!std::all_of(address.begin(), address.end(), [](char c) { return c >= '!' && c <= '~' && c != '\\'; }))
        return false;
    const std::string_view rest = address.substr(kScheme.size());
    // The host is everything up to the first '/', '?' or '#'. A port or user name in front of that
    // counts as part of it, and the match is exact, including case, so subdomains need entries of
    // their own.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return std::find(settings.allowedHosts.begin(), settings.allowedHosts.end(), host) != settings.allowedHosts.end();
}

// Decides how a source is played, without touching the TV. An empty directStream in the result
// means that the source needs a web page; nothing at all means that it is refused.
std::optional<SSourcePlan> PlanSource(std::string_view source, const SSettings& settings)
{
    SSourcePlan plan;
    if (IsVideoId(source))
    {
        plan.videoId = true;
        plan.navigationAddress = settings.watchPagePrefix + std::string(source);
        return plan;
    }
    if (!IsAllowedAddress(source, settings))
        return std::nullopt;
    plan.navigationAddress = std::string(source);
    // The query is cut off before the ending is tested, so "list.m3u8?id=3" still counts as a
    // playlist, and the stream address keeps its query.
    const std::string_view path = source.substr(0, source.find_first_of("?#"));
    if (path.size() > 5 && EndsWith(path, ".m3u8"))
    {
        if (source.find_first_of("\"'<>`") != std::string_view::npos)
            return std::nullopt;
        plan.directStream = std::string(source);
    }
    // A radio stream has no telling ending, so it is known by being listed in the settings. Its
    // host must be allowed too, since that was checked above.
    for (const SRadioStream& radio : settings.directRadioStreams)
        if (!radio.address.empty() && source == radio.address)
            plan.directStream = radio.address;
    // The news page is a web page, but its configured playlist can be played directly in its
    // place. Coming last, this overrides the choices above.
    if (!settings.newsPageAddress.empty() && source == settings.newsPageAddress &&
        !settings.newsPlaylistAddress.empty())
        plan.directStream = settings.newsPlaylistAddress;
    return plan;
}

bool Open(const char* source, float x, float y, float z, float yawDegrees)
{
    // A value that is not finite would spread through the world matrix and the camera side.
    if (!source || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(yawDegrees))
        return false;
    const std::string_view text(source);
    // Tested before Close, so that a source that is neither kind leaves a playing TV alone.
    if (!IsVideoId(text) && !IsAllowedAddress(text, GetSettings()))
        return false;
    STV& tv = TV();
    if (tv.open)
        Close();
    tv.directStream.clear();
    const std::optional<SSourcePlan> plan = PlanSource(text, tv.settings);
    if (!plan)
        return false;

    // Comes after Close, which drops the logo. The result is not needed: without a logo the screen
    // is drawn plain.
    LoadLogo();
    tv.x = x;
    tv.y = y;
    tv.z = z;
    tv.yaw = yawDegrees * kDegreesToRadians;
    tv.framesCaptured = 0;
    tv.navigationAddress = plan->navigationAddress;
    tv.directStream = plan->directStream;
    tv.status = STATUS_LOADING;
    tv.navigationStart = platform::MillisecondClock();
    // Makes the first timer step fall 100 ms after opening.
    tv.lastTimerStep = tv.navigationStart;
    tv.open = true;
    if (tv.directStream.empty())
    {
        // Pages and the video site need a browser engine, which the client does not run.
        Tracenf("SorelWorldTV: %s needs a web page view; only direct streams play",
                plan->videoId ? "a video id" : "the address");
        // The TV still counts as open, so Tick draws it with the dark screen. As there is no
        // worker, this status stays until Close or the next Open.
        tv.status = STATUS_FAILED;
        return true;
    }
    tv.worker = std::make_unique<CStreamWorker>(tv.directStream, tv.streamOpener);
    return true;
}

void Close()
{
    STV& tv = TV();
    tv.open = false;
    tv.status = STATUS_CLOSED;
    tv.links = "[]";
    // Moves on even when the TV was already closed; callers can rely on a change, not on a count
    // of openings.
    ++tv.generation;
    tv.pageLoaded = false;
    // The output lets go of the queue before the worker that fills it is destroyed.
    StopSound(tv);
    // Joins the decoding thread, so Close can take as long as the decoder needs to return.
    tv.worker.reset();
    tv.frameTexture.Release();
    tv.logoTexture.Release();
    tv.logoTextureTried = false;
    tv.frame.clear();
    tv.frameWidth = tv.frameHeight = 0;
    tv.frameSerial = 0;
    tv.frameChanged = false;
    tv.logoFile.clear();
}

bool IsOpen()
{
    return TV().open;
}

void SetControls(float yawDegrees, float pitchDegrees, float volume)
{
    // One bad value rejects the whole call, so the three never change partly.
    if (!std::isfinite(yawDegrees) || !std::isfinite(pitchDegrees) || !std::isfinite(volume))
        return;
    STV& tv = TV();
    tv.yaw = yawDegrees * kDegreesToRadians;
    // Held between -30 and 45 degrees: a pitch of 60 becomes 45, stored as about 0.785 radians.
    // Yaw is not limited.
    tv.pitch = std::clamp(pitchDegrees, -30.0f, 45.0f) * kDegreesToRadians;
    tv.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(tv);
}

int GetStatus()
{
    STV& tv = TV();
    // Polls here too, so the status moves on even when Tick is not being called. This can start
    // the sound or destroy a failed worker.
    PollWorker(tv);
    // The timeout is reported but not stored, so a picture arriving later can still bring
    // STATUS_SHOWING. A TV opened at 1000 and still loading reports it from 26001 on.
    if (tv.open && (tv.status == STATUS_LOADING || tv.status == STATUS_PAGE_LOADED) &&
        platform::MillisecondClock() - tv.navigationStart > kStatusTimeoutMs)
        return STATUS_TIMED_OUT;
    return tv.status;
}

std::string GetLinks()
{
    return TV().links;
}

void SelectLink(int)
{
    // Links are collected from a page's own view, which only a browser engine has: the links
    // stay "[]" and no index has a link to follow.
}

void SetAsset(const char* name, const void* bytes, size_t count)
{
    // The larger of the two size limits applies to both assets; the radio card is held to its own
    // smaller one below. A refused asset leaves the earlier text in place.
    if (!name || !bytes || count < 1 || count > kMaxPlayerLibraryBytes)
        return;
    const std::string_view text(static_cast<const char*>(bytes), count);
    if (!IsValidUtf8(text))
        return;
    const std::string_view assetName(name);
    STV& tv = TV();
    if (assetName == "sorel_hls.js")
        tv.playerLibrary.assign(text);
    else if (assetName == "sorel_radio_card.js" && count <= kMaxRadioCardBytes)
        tv.radioCard.assign(text);
}

std::string GetAsset(std::string_view name)
{
    if (name == "sorel_hls.js")
        return TV().playerLibrary;
    if (name == "sorel_radio_card.js")
        return TV().radioCard;
    return {};
}

void Tick(IDirect3DDevice9Ex* device)
{
    STV& tv = TV();
    if (!tv.open || !device)
        return;
    // The order lets a picture that is ready now reach the screen in the same tick: follow the
    // worker, take the picture, then draw.
    PollWorker(tv);
    TimerStep(tv);
    DrawScreen(device, tv);
}

void Capture(uint32_t generation)
{
    STV& tv = TV();
    if (generation != tv.generation || !tv.open || !tv.worker)
        return;
    std::vector<uint32_t> pixels;
    int32_t width = 0, height = 0;
    // This moves frameSerial on as well, so a picture refused by the next check is not asked for
    // again.
    if (!tv.worker->TakePicture(tv.frameSerial, pixels, width, height))
        return;
    // The pixel count must match the size exactly, because UploadFrame copies width * height
    // pixels without a check of its own.
    if (width < 1 || height < 1 || width > kMaxFrameSide || height > kMaxFrameSide ||
        pixels.size() != size_t(width) * size_t(height))
        return;
    tv.frame.swap(pixels);
    tv.frameWidth = width;
    tv.frameHeight = height;
    tv.frameChanged = true;
    ++tv.framesCaptured;
    // Also replaces an earlier timeout, since a picture has arrived after all.
    tv.status = STATUS_SHOWING;
}

void GetPosition(float& x, float& y, float& z)
{
    x = TV().x;
    y = TV().y;
    z = TV().z;
}

float GetYaw()
{
    return TV().yaw;
}

float GetPitch()
{
    return TV().pitch;
}

float GetVolume()
{
    return TV().volume;
}

uint32_t GetGeneration()
{
    return TV().generation;
}

bool HasFrame()
{
    return !TV().frame.empty();
}

platform::sound::Handle GetSoundStream()
{
    return TV().sound;
}

std::shared_ptr<const platform::sound::LivePcmQueue> GetSoundQueue()
{
    return TV().soundQueue;
}

D3DXMATRIX ScreenWorldMatrix(float x, float y, float z, float yaw, float pitch)
{
    // Tilts the screen by the pitch about its own x axis, then turns it by the yaw about z and
    // moves it into place, for row vectors as Direct3D uses them.
    const float cw = std::cos(yaw), sw = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    D3DXMATRIX m;
    m._11 = cw, m._12 = sw, m._13 = 0.0f, m._14 = 0.0f;
    m._21 = -cp * sw, m._22 = cw * cp, m._23 = -sp, m._24 = 0.0f;
    m._31 = -sw * sp, m._32 = cw * sp, m._33 = cp, m._34 = 0.0f;
    // Keeps the point 975 units up fixed while tilting; that is the middle of the frame, (455 +
    // 1495) / 2. With yaw 0 and pitch 15 degrees the top edge at 1495 moves about 135 units
    // towards +y and sinks to about 1477.
    m._41 = x + 975.0f * sw * sp, m._42 = y - 975.0f * cw * sp, m._43 = z + 975.0f * (1.0f - cp), m._44 = 1.0f;
    return m;
}

float CameraSide(float cameraX, float cameraY, float x, float y, float yaw)
{
    // The sign of the camera's distance along the screen's y axis, with pitch and height left out.
    // With yaw 0, a camera 500 units towards +y gives 1; one exactly in the screen's plane gives
    // -1.
    return std::cos(yaw) * (cameraY - y) - std::sin(yaw) * (cameraX - x) > 0.0f ? 1.0f : -1.0f;
}

bool LoadLogo()
{
    STV& tv = TV();
    // The old logo goes first, so after any failure below there is none, and MakeLogoTexture finds
    // no bytes to work on.
    tv.logoFile.clear();
    tv.logoTexture.Release();
    tv.logoTextureTried = false;
    platform::WholeFile file = platform::WholeFile::Read(kLogoFile);
    if (!file.IsRead())
        return false;
    std::string bytes = file.TakeBytes();
    platform::TImageInfo info;
    // The size is read from the header and checked before decoding, so an oversized image is
    // refused without unpacking it.
    if (bytes.empty() || !platform::GetImageInfoFromMemory(bytes.data(), bytes.size(), &info) || info.width < 1 ||
        info.height < 1 || info.width > kMaxLogoSide || info.height > kMaxLogoSide)
        return false;
    std::vector<uint32_t> pixels;
    // The decoded pixels are thrown away: this only proves that the image can be read. The texture
    // is made later from the file's bytes, when a device is at hand.
    if (!platform::DecodeImageFromMemory(bytes.data(), bytes.size(), &info, &pixels))
        return false;
    tv.logoFile = std::move(bytes);
    return true;
}
} // namespace SorelWorldTV
