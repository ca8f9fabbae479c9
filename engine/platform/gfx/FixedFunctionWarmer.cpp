/*
 * Builds fixed-function programs on a thread with a GL context of its own and draws with them
 * under captured states, so that the driver generates their code away from the drawing thread.
 * Start launches the thread and waits to hear whether its context works; Submit then queues jobs,
 * Run takes them one at a time through Build, and TakeBuilt hands back the results. Build links or
 * reuses a copy of the key's program, draws one triangle over scratch objects and reads the
 * program's binary for the caller to load. One mutex guards the queues and flags while the thread
 * runs.
 */
#include "platform/gfx/FixedFunctionWarmer.h"

#include "platform/file/LogLine.h"
#include "platform/gfx/GLProgramBuild.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/glx.h>

#include <algorithm>
#include <utility>

namespace platform::gl
{
namespace
{
// The warm-up draw's target and textures: large enough for one triangle's pixels to run the code,
// sized as the real texture is (a power of two or not) and whole blocks of a compressed format.
constexpr GLsizei kTargetSize = 4;
constexpr GLsizei kPowerOfTwoSize = 4;
constexpr GLsizei kOtherSize = 12;

bool IsDepthFormat(GLint format)
{
    return format == GL_DEPTH_COMPONENT || format == GL_DEPTH_COMPONENT16 || format == GL_DEPTH_COMPONENT24 ||
           format == GL_DEPTH_COMPONENT32 || format == GL_DEPTH_COMPONENT32F;
}

bool IsDepthStencilFormat(GLint format)
{
    return format == GL_DEPTH_STENCIL || format == GL_DEPTH24_STENCIL8 || format == GL_DEPTH32F_STENCIL8;
}

// Storage without texels in `format`, with every level when `mipmapped`.
void Allocate(GLenum target, GLint format, GLsizei size, bool mipmapped)
{
    // GL checks the pixel format against the internal format even when no texels are given, so
    // depth formats cannot be allocated as GL_RGBA.
    GLenum pixelFormat = GL_RGBA, type = GL_UNSIGNED_BYTE;
    if (IsDepthFormat(format))
        pixelFormat = GL_DEPTH_COMPONENT, type = GL_FLOAT;
    else if (IsDepthStencilFormat(format))
        pixelFormat = GL_DEPTH_STENCIL, type = GL_UNSIGNED_INT_24_8;
    GLint level = 0;
    // Halves down to one texel, rounding down as GL sizes its levels: 4 gives 4, 2, 1 and 12 gives
    // 12, 6, 3, 1.
    for (GLsizei s = size; s > 0; s /= 2, ++level)
    {
        glTexImage2D(target, level, format, s, s, 0, pixelFormat, type, nullptr);
        if (!mipmapped)
            break;
    }
    // After a full chain `level` is the count of levels, so size 12 ends at 4 and its last level
    // is 3. Without mipmaps the loop breaks before counting. Left at GL's default of 1000, a
    // mipmap filter would find a single-level texture incomplete.
    glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, mipmapped ? level - 1 : 0);
}

// The scratch objects of one warm-up draw, deleted with it.
class Scratch
{
public:
    Scratch() = default;
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch()
    {
        // Names still 0, from a step not reached or a stage without a texture, are ignored by
        // these calls. The context must still be current, so a Scratch has to end on the building
        // thread.
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteTextures(GLsizei(std::size(m_textures)), m_textures);
        glDeleteSamplers(GLsizei(std::size(m_samplers)), m_samplers);
        glDeleteBuffers(GLsizei(std::size(m_buffers)), m_buffers);
        glDeleteVertexArrays(1, &m_vertexArray);
    }

    // False when the driver cannot make the target.
    bool Target(const FixedFunctionDrawState& d)
    {
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        // The first two textures are the target's colour and depth; the stages' follow from index
        // 2. Without a depth format the second name is left unused.
        glGenTextures(2, m_textures);
        glBindTexture(GL_TEXTURE_2D, m_textures[0]);
        Allocate(GL_TEXTURE_2D, d.colorFormat, kTargetSize, false);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_textures[0], 0);
        if (d.depthFormat)
        {
            glBindTexture(GL_TEXTURE_2D, m_textures[1]);
            Allocate(GL_TEXTURE_2D, d.depthFormat, kTargetSize, false);
            // A combined format goes to the combined attachment, so that the stencil test has a
            // buffer too.
            const GLenum at = IsDepthStencilFormat(d.depthFormat) ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
            glFramebufferTexture2D(GL_FRAMEBUFFER, at, GL_TEXTURE_2D, m_textures[1], 0);
        }
        glViewport(0, 0, kTargetSize, kTargetSize);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    void Stages(const FixedFunctionDrawState& d)
    {
        glGenSamplers(kStageCount, m_samplers);
        for (int s = 0; s < kStageCount; ++s)
        {
            const FixedFunctionDrawState::Texture& t = d.textures[s];
            glActiveTexture(GLenum(GL_TEXTURE0 + s));
            if (!t.internalFormat)
            {
                // Target left one of its own textures bound to the active unit; a stage that kept
                // it would read from the texture being drawn to.
                glBindTexture(GL_TEXTURE_2D, 0);
                glBindSampler(GLuint(s), 0);
                continue;
            }
            glGenTextures(1, &m_textures[2 + s]);
            glBindTexture(GL_TEXTURE_2D, m_textures[2 + s]);
            Allocate(GL_TEXTURE_2D, t.internalFormat, t.powerOfTwo ? kPowerOfTwoSize : kOtherSize, t.mipmapped);
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, t.swizzle);
            const GLuint sampler = m_samplers[s];
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, t.wrap[0]);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, t.wrap[1]);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, t.wrap[2]);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, t.minFilter);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, t.magFilter);
            glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_MODE, t.compareMode);
            glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, t.lodBias);
            glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, t.minLod);
            glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, t.maxLod);
            // Asked for only with the extension, since a driver without it may refuse the name; 1
            // is the default and needs no call.
            if (t.anisotropy > 1 && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
                glSamplerParameterf(sampler, 0x84FE, t.anisotropy); // GL_TEXTURE_MAX_ANISOTROPY
            glBindSampler(GLuint(s), sampler);
        }
        glActiveTexture(GL_TEXTURE0);
    }

    // The attributes as the device laid them out, over zeroed buffers, one for each of its own.
    void Attributes(const FixedFunctionDrawState& d)
    {
        glGenVertexArrays(1, &m_vertexArray);
        // A core context refuses to draw without a vertex array object bound.
        glBindVertexArray(m_vertexArray);
        // Holds the device's buffer name for each slot of m_buffers. Attributes that shared a
        // buffer share one here, which keeps interleaved layouts interleaved: attributes from
        // buffers 7, 7 and 9 take slots 0, 0 and 1.
        GLuint sources[kAttrCount] = {};
        for (GLuint i = 0; i < kAttrCount; ++i)
        {
            const FixedFunctionDrawState::Attribute& a = d.attributes[i];
            if (!a.enabled)
            {
                glDisableVertexAttribArray(i);
                continue;
            }
            size_t slot = 0;
            while (slot < std::size(sources) && sources[slot] && sources[slot] != a.buffer)
                ++slot;
            if (slot == std::size(sources))
                continue;
            if (!sources[slot])
            {
                sources[slot] = a.buffer;
                glGenBuffers(1, &m_buffers[slot]);
                glBindBuffer(GL_ARRAY_BUFFER, m_buffers[slot]);
                glBufferData(GL_ARRAY_BUFFER, BufferSize(d, a.buffer), nullptr, GL_STATIC_DRAW);
                glClearBufferData(GL_ARRAY_BUFFER, GL_R8, GL_RED, GL_UNSIGNED_BYTE, nullptr);
            }
            // glVertexAttribPointer takes the buffer bound at the call, and the last one bound may
            // be another attribute's.
            glBindBuffer(GL_ARRAY_BUFFER, m_buffers[slot]);
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, a.size, GLenum(a.type), GLboolean(a.normalised), a.stride,
                                  reinterpret_cast<const void*>(a.offset));
            glVertexAttribDivisor(i, GLuint(a.divisor));
        }
    }

private:
    // Three vertices of the widest layout reading `buffer`, past its furthest attribute.
    static GLsizeiptr BufferSize(const FixedFunctionDrawState& d, GLuint buffer)
    {
        GLintptr furthest = 0;
        // The floor of 64 also covers a stride of 0, which GL reads as tightly packed: a single
        // attribute is at most 32 bytes wide.
        GLsizei stride = 64;
        for (const FixedFunctionDrawState::Attribute& a : d.attributes)
            if (a.enabled && a.buffer == buffer)
                furthest = std::max(furthest, a.offset), stride = std::max(stride, a.stride);
        // With a furthest offset of 24 and a stride of 32 this gives 24 + 64 * 4 + 64 = 344 bytes,
        // while the third vertex's attribute starts at 24 + 2 * 32 = 88. The slack saves working
        // out the attribute's own size.
        return furthest + GLsizeiptr(stride) * 4 + 64;
    }

    GLuint m_framebuffer = 0, m_vertexArray = 0;
    GLuint m_textures[2 + kStageCount] = {};
    GLuint m_samplers[kStageCount] = {};
    GLuint m_buffers[kAttrCount] = {};
};

void ApplyFixedStates(const FixedFunctionDrawState& d)
{
    // Sets a state off as well as on, because the context carries over what the previous job left
    // in it.
    const auto enable = [](GLenum what, bool on) { on ? glEnable(what) : glDisable(what); };
    enable(GL_BLEND, d.blend);
    glBlendFuncSeparate(GLenum(d.blendSource[0]), GLenum(d.blendDest[0]), GLenum(d.blendSource[1]),
                        GLenum(d.blendDest[1]));
    glBlendEquationSeparate(GLenum(d.blendEquation[0]), GLenum(d.blendEquation[1]));
    glColorMask(d.colorMask[0], d.colorMask[1], d.colorMask[2], d.colorMask[3]);
    enable(GL_DEPTH_TEST, d.depthTest);
    enable(GL_DEPTH_CLAMP, d.depthClamp);
    glDepthFunc(GLenum(d.depthFunc));
    glDepthMask(d.depthMask);
    enable(GL_STENCIL_TEST, d.stencilTest);
    const GLenum faces[2] = {GL_FRONT, GL_BACK};
    for (int f = 0; f < 2; ++f)
    {
        // In order: the function, the read mask, the write mask, then the operations for stencil
        // failure, depth failure and pass. The reference is not among them and is given as 0.
        const GLint* s = d.stencil[f];
        glStencilFuncSeparate(faces[f], GLenum(s[0]), 0, GLuint(s[1]));
        glStencilMaskSeparate(faces[f], GLuint(s[2]));
        glStencilOpSeparate(faces[f], GLenum(s[3]), GLenum(s[4]), GLenum(s[5]));
    }
    enable(GL_FRAMEBUFFER_SRGB, d.srgbWrite);
    // Neither may drop the triangle before its pixels are drawn, whatever its winding.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
}
} // namespace

FixedFunctionWarmer::~FixedFunctionWarmer()
{
    // Destroying a std::thread that is still joinable ends the process.
    Stop();
}

// Needs the device's context current on the calling thread: the version, the extension and the
// window are read from it. After false no thread is left running.
bool FixedFunctionWarmer::Start()
{
    if (epoxy_gl_version() < 45 && !epoxy_has_gl_extension("GL_ARB_direct_state_access"))
    {
        platform::LogLine("gfx: the driver reads no state by name: fixed-function variants build on the drawing "
                          "thread\n");
        return false;
    }
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    SDL_Window* drawing = SDL_GL_GetCurrentWindow();
    if (!drawing || !SDL_GetWindowWMInfo(drawing, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    {
        platform::LogLine("gfx: the device's display is no X display: fixed-function variants build on the drawing "
                          "thread\n");
        return false;
    }
    // The thread opens its own connection by this name, so its Xlib and GLX calls do not share the
    // drawing thread's. The lambda keeps a copy because Start returns while the thread still runs.
    const std::string displayName = DisplayString(info.info.x11.display);
    m_stop = false;
    m_started = Started::Waiting;
    m_startError.clear();
    m_thread = std::thread([this, displayName] { Run(displayName); });
    std::unique_lock<std::mutex> lock(m_mutex);
    // The same condition serves twice: here for the outcome of Open, in WaitIdle for an empty
    // queue.
    m_idle.wait(lock, [this] { return m_started != Started::Waiting; });
    if (m_started == Started::Current)
        return true;
    lock.unlock();
    // On failure Run returns without entering its loop, so this wait is short, and m_thread is no
    // longer joinable when Stop comes.
    m_thread.join();
    platform::LogLine("gfx: the variants' thread has no GL context of its own (%s): fixed-function variants build on "
                      "the drawing thread\n",
                      m_startError.c_str());
    return false;
}

void FixedFunctionWarmer::Submit(Job job)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

std::vector<FixedFunctionWarmer::Built> FixedFunctionWarmer::TakeBuilt()
{
    // Does not wait: it takes what has finished so far, in the order submitted, and leaves the
    // list empty.
    std::vector<Built> built;
    const std::lock_guard<std::mutex> lock(m_mutex);
    built.swap(m_built);
    return built;
}

void FixedFunctionWarmer::WaitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // An empty queue is not enough, as the last job leaves it before it is built. Run clears
    // m_busy under the same lock that adds the result, so a TakeBuilt after this gets the results
    // of all jobs submitted before it.
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void FixedFunctionWarmer::Stop()
{
    // With no thread to join this only empties the lists, so it may be called twice or without a
    // Start.
    if (m_thread.joinable())
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the lock, or the thread could test its condition just before the change
            // and then sleep through the notification.
            m_stop = true;
        }
        m_wake.notify_one();
        // The job in progress is finished first; those still queued are dropped.
        m_thread.join();
    }
    m_built.clear();
    m_jobs.clear();
}

// Makes a connection, a window and a context current on the calling thread. The display, colormap,
// window and context go into members as they are made, so after a failure part of the way through,
// Close can release what there is.
bool FixedFunctionWarmer::Open(const std::string& displayName)
{
    Display* display = XOpenDisplay(displayName.c_str());
    m_display = display;
    if (!display)
    {
        m_startError = "the display " + displayName + " cannot be opened";
        return false;
    }
    const int screen = DefaultScreen(display);
    if (!epoxy_has_glx_extension(display, screen, "GLX_ARB_create_context_profile"))
    {
        m_startError = "no GLX_ARB_create_context_profile";
        return false;
    }
    // Asks for no depth or stencil, as the draws go to Scratch's framebuffer and not to the
    // window.
    const int configAttributes[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE,
                                    GLX_RGBA_BIT,     None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, screen, configAttributes, &count);
    // XFree releases only the array; the configuration taken from it stays valid.
    const GLXFBConfig config = configs && count > 0 ? configs[0] : nullptr;
    if (configs)
        XFree(configs);
    XVisualInfo* visual = config ? glXGetVisualFromFBConfig(display, config) : nullptr;
    if (!visual)
    {
        m_startError = "no GLX frame buffer configuration with a visual";
        return false;
    }
    XSetWindowAttributes attributes{};
    // The visual may differ from the root window's, and such a window needs a colormap made for
    // its visual.
    m_colormap = XCreateColormap(display, RootWindow(display, screen), visual->visual, AllocNone);
    attributes.colormap = m_colormap;
    // Never mapped, so it does not show; it only gives the context a drawable to be current on.
    m_window = XCreateWindow(display, RootWindow(display, screen), 0, 0, 1, 1, 0, visual->depth, InputOutput,
                             visual->visual, CWColormap, &attributes);
    XFree(visual);
    const int contextAttributes[] = {
        GLX_CONTEXT_MAJOR_VERSION_ARB,    3,   GLX_CONTEXT_MINOR_VERSION_ARB, 3, GLX_CONTEXT_PROFILE_MASK_ARB,
        GLX_CONTEXT_CORE_PROFILE_BIT_ARB, None};
    // The null means no sharing with another context, which is why a program leaves this thread as
    // a binary and not as a name.
    const GLXContext context = glXCreateContextAttribsARB(display, config, nullptr, True, contextAttributes);
    m_context = context;
    if (!context || !glXMakeContextCurrent(display, m_window, m_window, context))
    {
        m_startError = context ? "its context cannot be made current" : "a 3.3 core context cannot be created";
        return false;
    }
    return true;
}

void FixedFunctionWarmer::Close()
{
    Display* display = m_display;
    if (!display)
        return;
    // The context is released before it is destroyed, and the connection closes last because the
    // calls before it go through it.
    if (m_context)
    {
        glXMakeContextCurrent(display, None, None, nullptr);
        glXDestroyContext(display, static_cast<GLXContext>(m_context));
    }
    if (m_window)
        XDestroyWindow(display, m_window);
    if (m_colormap)
        XFreeColormap(display, m_colormap);
    XCloseDisplay(display);
    m_display = nullptr;
    m_context = nullptr;
    m_window = m_colormap = 0;
}

void FixedFunctionWarmer::Run(const std::string& displayName)
{
    // Opened before the mutex is taken; on failure everything is closed again before Start hears
    // of it.
    const bool current = Open(displayName);
    if (!current)
        Close();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_started = current ? Started::Current : Started::Failed;
    m_idle.notify_all();
    if (!current)
        return;
    while (true)
    {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop)
            break;
        const Job job = m_jobs.front();
        m_jobs.pop_front();
        // Set before the lock is released, so that WaitIdle cannot see an empty queue and no work
        // while this job is still to be built.
        m_busy = true;
        // A build can take long; Submit and TakeBuilt must not hold up the drawing thread
        // meanwhile.
        lock.unlock();
        Built built = Build(job);
        lock.lock();
        m_built.push_back(std::move(built));
        m_busy = false;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
    lock.unlock();
    // These names belong to this thread's context, so they are deleted here, before Close destroys
    // it.
    for (const auto& [source, shader] : m_shaders)
        if (shader)
            glDeleteShader(shader);
    for (const auto& [key, copy] : m_copies)
        if (copy)
            glDeleteProgram(copy);
    m_shaders.clear();
    m_copies.clear();
    glFinish();
    Close();
}

// Empty when the driver offers no binary format or gives no binary; FixedFunctionVariants::Load
// then compiles the variant on the drawing thread. `format` has a meaning only with a binary.
std::vector<uint8_t> FixedFunctionWarmer::Binary(GLuint program, GLenum& format)
{
    GLint formats = 0, length = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats > 0)
        glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    std::vector<uint8_t> binary(size_t(std::max(length, 0)));
    GLsizei written = 0;
    if (!binary.empty())
        glGetProgramBinary(program, GLsizei(binary.size()), &written, &format, binary.data());
    // `written` stays 0 if the driver refuses, which empties the vector instead of passing on
    // unfilled bytes.
    binary.resize(size_t(std::max(written, 0)));
    return binary;
}

FixedFunctionWarmer::Built FixedFunctionWarmer::Build(const Job& job)
{
    Built built;
    built.key = job.key;
    built.signature = job.signature;
    built.drawOnly = job.drawOnly;
    // Kept by key, so a job that only draws with new states reuses the program linked before.
    // After a failure the entry stays 0 and the key's next job tries again.
    GLuint& copy = m_copies[job.key];
    if (!copy)
        copy = Link(job.key, built.error);
    if (copy)
        Warm(copy, job.state);
    // A variant the caller has built already only loses the time this draw saves.
    if (job.drawOnly)
        built.error.clear();
    else if (copy)
        built.binary = Binary(copy, built.binaryFormat);
    glUseProgram(0);
    // The rasteriser's code is generated, and on its way to the shader cache, once this returns.
    glFinish();
    return built;
}

GLuint FixedFunctionWarmer::Link(const FixedFunctionKey& key, std::string& error)
{
    const std::string vertexSource = FixedFunctionProgram::VertexSource(&key.vertex);
    const std::string pixelSource = FixedFunctionProgram::PixelSource(&key.pixel);
    if (vertexSource.empty() || pixelSource.empty())
    {
        // Errors travel back as text in Built, for TakeBuilt to log on the drawing thread.
        error = vertexSource.empty() ? "gfx: fixed-function variant has no vertex source\n"
                                     : "gfx: fixed-function variant has no pixel source\n";
        return 0;
    }
    std::string log;
    const GLuint vertex = Shader(GL_VERTEX_SHADER, vertexSource, log);
    const GLuint pixel = vertex ? Shader(GL_FRAGMENT_SHADER, pixelSource, log) : 0;
    if (!vertex || !pixel)
    {
        error = "gfx: fixed-function variant shader does not compile: " + log + "\n";
        return 0;
    }
    const GLuint program = LinkProgramOrGiveLog(vertex, pixel, log);
    if (!program)
    {
        error = "gfx: fixed-function variant program does not link: " + log + "\n";
        return 0;
    }
    // The locations are dropped here; Finish makes the same call on the device's program and keeps
    // them. The call makes the program current, which needs no restoring: Warm binds the copy
    // itself and Build ends with none bound.
    FixedFunctionUniforms ff{};
    FixedFunctionProgram::Locate(program, ff);
    return program;
}

GLuint FixedFunctionWarmer::Shader(GLenum kind, const std::string& source, std::string& log)
{
    // Keyed by the source text, so keys that differ but give the same text share one shader. A
    // failure is kept as 0 and not compiled again.
    if (auto found = m_shaders.find(source); found != m_shaders.end())
        return found->second;
    const GLuint shader = CompileShaderOrGiveLog(kind, {source.c_str()}, log);
    m_shaders.emplace(source, shader);
    return shader;
}

void FixedFunctionWarmer::Warm(GLuint program, const FixedFunctionDrawState& state)
{
    // Deletes its objects on both ways out, so nothing made for one job's draw is left for the
    // next.
    Scratch scratch;
    if (!scratch.Target(state))
    {
        // The device's first draw generates the code, as it would without this thread.
        while (glGetError() != GL_NO_ERROR)
        {
        }
        // Only the draw is skipped: Build still reads the copy's binary, and the variant can be
        // loaded.
        return;
    }
    scratch.Stages(state);
    scratch.Attributes(state);
    ApplyFixedStates(state);
    glUseProgram(program);
    // Three vertices, within what BufferSize allows for.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // A state the driver refused leaves an error in this context alone.
    while (glGetError() != GL_NO_ERROR)
    {
    }
}
} // namespace platform::gl
