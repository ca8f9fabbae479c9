#include "platform/gfx/FixedFunctionVariants.h"

#include "platform/file/LogLine.h"
#include "platform/gfx/GLProgramBuild.h"
#include "platform/time/Clock.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace platform::gl
{
namespace
{
constexpr int32_t kDisable = 1;     // D3DTOP_DISABLE
constexpr int32_t kProjected = 256; // D3DTTFF_PROJECTED
constexpr int32_t kCountMask = 255;
constexpr int32_t kTexGenReflection = 3; // D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR >> 16
// How much of the thread's processor time the builds after one frame may take before the rest wait
// for the next: a world meets dozens of keys in its first frames, and one a frame would leave most
// of them to the general program for seconds on a slow machine.
constexpr uint64_t kBuildBudgetNs = 6'000'000;
// A software rasteriser generates a program's code at its first draws, on the drawing thread (from
// its shader cache, a few milliseconds; without it, a hundred or more on a busy machine): a frame
// that first drew with many new variants would pay for all of them at once, so new variants draw
// for the first time in a frame only while its first draws so far have used less processor time
// than this; the general program draws for the others until a later frame.
constexpr uint64_t kFirstDrawBudgetNs = 8'000'000;
// A frame whose thread has used this much processor time before a draw is long already (it loaded
// a map, or built the game's interface): a first draw there would make it longer still, so it
// draws with the programs that are drawn already.
constexpr uint64_t kLongFrameNs = 40'000'000;

void ClearStage(FixedFunctionPixelKey& p, int s)
{
    p.colorOp[s] = kDisable;
    p.colorArg0[s] = p.colorArg1[s] = p.colorArg2[s] = 0;
    p.alphaOp[s] = p.alphaArg0[s] = p.alphaArg1[s] = p.alphaArg2[s] = 0;
    p.resultArg[s] = p.texTransformFlags[s] = p.texBound[s] = 0;
}

// What the minimal anchor's program reads: where the vertices are, and whether there is a texture.
FixedFunctionKey MinimalKey(const FixedFunctionKey& key)
{
    FixedFunctionKey minimal;
    minimal.vertex.pretransformed = key.vertex.pretransformed;
    minimal.pixel.texBound[0] = key.pixel.texBound[0];
    return minimal;
}
} // namespace

FixedFunctionKey FixedFunctionKey::Normalised() const
{
    FixedFunctionKey k = *this;
    FixedFunctionPixelKey& p = k.pixel;
    FixedFunctionVertexKey& v = k.vertex;
    // A disabled stage ends the stages.
    bool running = true;
    for (int s = 0; s < kStageCount; ++s)
    {
        running = running && p.colorOp[s] != kDisable;
        if (!running)
        {
            ClearStage(p, s);
            continue;
        }
        if (p.alphaOp[s] == kDisable)
            p.alphaArg0[s] = p.alphaArg1[s] = p.alphaArg2[s] = 0;
        // The pixel half divides by w for projected coordinates and reads the flags for no more.
        const int32_t flags = p.texTransformFlags[s];
        p.texTransformFlags[s] = p.texBound[s] && (flags & kProjected) && (flags & kCountMask) ? kProjected | 1 : 0;
    }
    for (int s = 0; s < kStageCount; ++s)
        if (!p.texBound[s] || p.colorOp[s] == kDisable)
            v.texGen[s] = v.texTransformFlags[s] = 0; // the stage reads no coordinates
    if (!p.fogMode)
        p.fogPixel = 0;
    if (!p.alphaTest)
        p.alphaFunc = 0;
    // The vertex fog factor is read by vertex fog alone.
    if (!p.fogMode || p.fogPixel)
        v.vertexFogMode = 0;
    if (v.pretransformed)
        v.lighting = v.vertexFogMode = 0;
    if (!v.lighting)
    {
        v.specularEnable = v.lightCount = 0;
        std::memset(v.lightType, 0, sizeof(v.lightType));
    }
    for (int i = v.lightCount; i < kLightCount; ++i)
        v.lightType[i] = 0;
    // The eye vector is read by specular highlights and generated reflections alone.
    bool reflects = false;
    for (int s = 0; s < kStageCount; ++s)
        reflects = reflects || v.texGen[s] == kTexGenReflection;
    if (!reflects && !(v.lighting && v.specularEnable && v.lightCount))
        v.localViewer = 0;
    return k;
}

FixedFunctionVariants::Mode FixedFunctionVariants::ModeFromEnvironment()
{
    const char* value = std::getenv("CLIENT_FIXED_FUNCTION_VARIANTS");
    if (value && std::strcmp(value, "off") == 0)
        return Mode::Off;
    if (value && std::strcmp(value, "at-once") == 0)
        return Mode::AtOnce;
    if (value && std::strcmp(value, "minimal-anchor") == 0)
        return Mode::MinimalAnchor;
    return Mode::BetweenFrames;
}

void FixedFunctionVariants::Initialise(Mode mode)
{
    m_mode = mode;
    if (mode == Mode::BetweenFrames)
        m_warmer.Start();
    if (!m_cpuClock)
        m_cpuClock = platform::ThreadCpuNanoseconds;
    m_frameStart = m_cpuClock();
    m_parallel = epoxy_has_gl_extension("GL_KHR_parallel_shader_compile");
    if (m_parallel)
        glMaxShaderCompilerThreadsKHR(0xFFFFFFFFu); // as many as the driver likes
}

void FixedFunctionVariants::SetCpuClock(CpuClock clock)
{
    m_cpuClock = clock;
    m_frameStart = m_cpuClock();
}

const ShaderProgram* FixedFunctionVariants::Find(const FixedFunctionKey& key, uint64_t states)
{
    m_noteInto = nullptr;
    if (m_mode == Mode::Off)
        return nullptr;
    const bool atOnce = m_mode == Mode::AtOnce || m_mode == Mode::MinimalAnchor;
    // Without the building thread a variant's first draw generates its code here whatever the
    // states; the thread draws each variant once for each set of them.
    if (!m_warmer.Running())
        states = 0;
    const FixedFunctionKey normal = m_mode == Mode::MinimalAnchor ? MinimalKey(key) : key.Normalised();
    auto found = m_variants.find(normal);
    if (found == m_variants.end())
    {
        found = m_variants.emplace(normal, Variant{}).first;
        found->second.firstStates = states;
        if (atOnce)
            Start(normal, found->second);
        else
        {
            m_waiting.push_back(normal);
            if (m_warmer.Running())
                m_noteInto = &found->second.drawState;
        }
    }
    Variant& variant = found->second;
    if (variant.state == State::Linking)
        Finish(variant, atOnce);
    if (variant.state != State::Ready)
        return nullptr;
    auto drawn = variant.states.find(states);
    if (drawn == variant.states.end())
    {
        // Ready, but drawn with other states so far: the thread draws it with these first.
        variant.states.emplace(states, Warmth::Waiting);
        m_redraws.push_back({normal, {}, states, true});
        m_noteInto = &m_redraws.back().state;
        return nullptr;
    }
    if (drawn->second == Warmth::Waiting)
        return nullptr;
    if (drawn->second == Warmth::Warm && !atOnce)
    {
        if (!MayDrawFirstTime())
            return nullptr;
        m_inFirstDraw = true;
        m_firstDrawStart = m_cpuClock();
    }
    drawn->second = Warmth::Drawn;
    return &variant.program;
}

bool FixedFunctionVariants::MayDrawFirstTime() const
{
    const uint64_t now = m_cpuClock();
    return m_firstDrawTime < kFirstDrawBudgetNs && now - m_frameStart < kLongFrameNs;
}

void FixedFunctionVariants::NoteDrawState()
{
    if (!m_noteInto)
        return;
    *m_noteInto = FixedFunctionDrawState::Capture();
    m_noteInto = nullptr;
}

void FixedFunctionVariants::EndDraw()
{
    if (!m_inFirstDraw)
        return;
    m_inFirstDraw = false;
    m_firstDrawTime += m_cpuClock() - m_firstDrawStart;
}

void FixedFunctionVariants::BuildWaiting()
{
    EndDraw();
    m_noteInto = nullptr;
    m_firstDrawTime = 0;
    if (m_warmer.Running())
    {
        TakeBuilt();
        StartDrawnByThread(true);
        for (const FixedFunctionKey& key : m_waiting)
        {
            Variant& variant = m_variants[key];
            variant.state = State::Building;
            m_warmer.Submit({key, variant.drawState, variant.firstStates, false});
        }
        for (FixedFunctionWarmer::Job& job : m_redraws)
            m_warmer.Submit(std::move(job));
        m_waiting.clear();
        m_redraws.clear();
        m_frameStart = m_cpuClock();
        return;
    }
    const uint64_t start = m_cpuClock();
    while (!m_waiting.empty())
    {
        const FixedFunctionKey key = m_waiting.front();
        m_waiting.pop_front();
        Start(key, m_variants[key]);
        if (m_cpuClock() - start >= kBuildBudgetNs)
            break;
    }
    // The next frame begins after this frame's builds.
    m_frameStart = m_cpuClock();
}

void FixedFunctionVariants::TakeBuilt()
{
    for (FixedFunctionWarmer::Built& built : m_warmer.TakeBuilt())
    {
        Variant& variant = m_variants[built.key];
        variant.states[built.signature] = Warmth::Warm;
        if (built.drawOnly)
            continue;
        if (!built.error.empty())
        {
            platform::LogLine("%s", built.error.c_str());
            variant.state = State::Failed;
            continue;
        }
        // The thread's context shares no objects with this one: the variant is loaded here.
        m_drawnByThread.push_back(std::move(built));
    }
}

void FixedFunctionVariants::StartDrawnByThread(bool budget)
{
    const uint64_t start = m_cpuClock();
    while (!m_drawnByThread.empty())
    {
        const FixedFunctionWarmer::Built built = std::move(m_drawnByThread.front());
        m_drawnByThread.pop_front();
        Load(built, m_variants[built.key]);
        if (budget && m_cpuClock() - start >= kBuildBudgetNs)
            break;
    }
}

void FixedFunctionVariants::Load(const FixedFunctionWarmer::Built& built, Variant& variant)
{
    if (!built.binary.empty())
    {
        const GLuint program = glCreateProgram();
        glProgramBinary(program, built.binaryFormat, built.binary.data(), GLsizei(built.binary.size()));
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE)
        {
            variant.program.program = program;
            variant.state = State::Linking;
            Finish(variant, true);
            return;
        }
        // A binary this context refuses leaves its error here alone; the variant is built instead.
        glDeleteProgram(program);
        while (glGetError() != GL_NO_ERROR)
        {
        }
    }
    Start(built.key, variant);
}

void FixedFunctionVariants::FinishLinking()
{
    if (m_warmer.Running())
    {
        m_warmer.WaitIdle();
        TakeBuilt();
        StartDrawnByThread(false);
    }
    for (auto& [key, variant] : m_variants)
        if (variant.state == State::Linking)
            Finish(variant, true);
}

void FixedFunctionVariants::Start(const FixedFunctionKey& key, Variant& variant)
{
    const GLuint vertex = VertexShader(key.vertex);
    const GLuint pixel =
        m_mode == Mode::MinimalAnchor ? MinimalPixelShader(key.pixel.texBound[0] != 0) : PixelShader(key.pixel);
    if (!vertex || !pixel)
    {
        variant.state = State::Failed;
        return;
    }
    variant.program.program = glCreateProgram();
    glAttachShader(variant.program.program, vertex);
    glAttachShader(variant.program.program, pixel);
    glLinkProgram(variant.program.program);
    variant.state = State::Linking;
    // Without parallel linking the program is linked already.
    if (!m_parallel)
        Finish(variant, true);
}

void FixedFunctionVariants::Finish(Variant& variant, bool wait)
{
    const GLuint program = variant.program.program;
    GLint done = GL_TRUE;
    if (m_parallel && !wait)
        glGetProgramiv(program, GL_COMPLETION_STATUS_KHR, &done);
    if (done != GL_TRUE)
        return;
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE)
    {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof(text) - 1, nullptr, text);
        platform::LogLine("gfx: fixed-function variant program does not link: %s\n", text);
        glDeleteProgram(program);
        variant.program.program = 0;
        variant.state = State::Failed;
        return;
    }
    // Locating the uniforms makes the program current; the device's own stays bound.
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    FixedFunctionProgram::Locate(program, variant.program.ff);
    glUseProgram(GLuint(current));
    variant.state = State::Ready;
    variant.states[0] = Warmth::Warm;
}

GLuint FixedFunctionVariants::VertexShader(const FixedFunctionVertexKey& key)
{
    if (auto found = m_vertexShaders.find(key); found != m_vertexShaders.end())
        return found->second;
    const std::string source = FixedFunctionProgram::VertexSource(&key);
    const GLuint shader =
        source.empty() ? 0 : CompileShader(GL_VERTEX_SHADER, {source.c_str()}, "fixed-function variant");
    if (source.empty())
        platform::LogLine("gfx: fixed-function variant has no vertex source\n");
    m_vertexShaders.emplace(key, shader);
    return shader;
}

GLuint FixedFunctionVariants::PixelShader(const FixedFunctionPixelKey& key)
{
    if (auto found = m_pixelShaders.find(key); found != m_pixelShaders.end())
        return found->second;
    const std::string source = FixedFunctionProgram::PixelSource(&key);
    const GLuint shader =
        source.empty() ? 0 : CompileShader(GL_FRAGMENT_SHADER, {source.c_str()}, "fixed-function variant");
    if (source.empty())
        platform::LogLine("gfx: fixed-function variant has no pixel source\n");
    m_pixelShaders.emplace(key, shader);
    return shader;
}

GLuint FixedFunctionVariants::MinimalPixelShader(bool textured)
{
    GLuint& shader = m_minimalPixelShaders[textured ? 1 : 0];
    if (!shader)
    {
        const std::string source = FixedFunctionProgram::MinimalPixelSource(textured);
        shader = CompileShader(GL_FRAGMENT_SHADER, {source.c_str()}, "minimal anchor");
    }
    return shader;
}

void FixedFunctionVariants::Destroy()
{
    m_warmer.Stop();
    m_noteInto = nullptr;
    m_redraws.clear();
    m_drawnByThread.clear();
    for (auto& [key, variant] : m_variants)
        if (variant.program.program)
            glDeleteProgram(variant.program.program);
    for (const auto& [key, shader] : m_vertexShaders)
        if (shader)
            glDeleteShader(shader);
    for (const auto& [key, shader] : m_pixelShaders)
        if (shader)
            glDeleteShader(shader);
    for (GLuint& shader : m_minimalPixelShaders)
    {
        if (shader)
            glDeleteShader(shader);
        shader = 0;
    }
    m_variants.clear();
    m_waiting.clear();
    m_vertexShaders.clear();
    m_pixelShaders.clear();
}
} // namespace platform::gl
