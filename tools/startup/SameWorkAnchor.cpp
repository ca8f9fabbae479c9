// The start-up anchor that does the client's start-up work the plainest way: the same window
// and OpenGL 3.3 core context, the embedded interpreter started isolated with the standard
// modules the client's start imports, the client's interface font rasterised by fontconfig and
// FreeType into one texture, the device's fixed-function program built once, one textured quad
// with the text drawn and presented, then an orderly end. measure_startup.py times it and reads
// its peak memory beside the client's.
//
// The largest single item of its start is SDL's: the video start opens the X input method, which
// reads the whole compose table of the user's locale (for a UTF-8 locale, tens of milliseconds).
// A program without SDL's text input skips it; the client takes text through it (composed and
// dead keys included), so the anchor keeps it.
#include "platform/gfx/FixedFunctionProgram.h"

#include <Python.h>
#include <SDL.h>
#include <epoxy/gl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace
{
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kAtlasSize = 512;

// The standard-library modules the client has loaded when it draws its first frame on the
// sample data (sys.modules then, less the engine's own modules and what these pull in).
constexpr std::array kStartModules = {"collections.abc",
                                      "contextlib",
                                      "encodings.ascii",
                                      "encodings.utf_8",
                                      "enum",
                                      "functools",
                                      "importlib.machinery",
                                      "importlib.util",
                                      "keyword",
                                      "linecache",
                                      "math",
                                      "operator",
                                      "os",
                                      "re",
                                      "reprlib",
                                      "textwrap",
                                      "time",
                                      "token",
                                      "tokenize",
                                      "traceback",
                                      "types",
                                      "unicodedata",
                                      "warnings",
                                      "zipimport"};

// The faces and pixel sizes the client's first screen uses.
constexpr const char* kFontFamily = "DejaVu Sans";
constexpr std::array kFontSizes = {14, 24};

int Fail(const char* what, const char* detail)
{
    std::fprintf(stderr, "same_work_anchor: %s%s%s\n", what, detail ? ": " : "", detail ? detail : "");
    return 1;
}

bool StartInterpreter()
{
    PyConfig config;
    PyConfig_InitIsolatedConfig(&config);
    config.site_import = 0;
    config.install_signal_handlers = 0;
    config.parse_argv = 0;
    const PyStatus status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status))
        return false;
    for (const char* name : kStartModules)
    {
        PyObject* module = PyImport_ImportModule(name);
        if (!module)
        {
            PyErr_Print();
            return false;
        }
        Py_DECREF(module);
    }
    return true;
}

// The printable ASCII glyphs of each size, row after row, as coverage in one alpha atlas.
bool RasteriseFont(std::vector<unsigned char>& atlas)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontFamily));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch)
    {
        if (match)
            FcPatternDestroy(match);
        return false;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened =
        FT_Init_FreeType(&library) == 0 && FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &face) == 0;
    FcPatternDestroy(match);
    if (!opened)
    {
        if (library)
            FT_Done_FreeType(library);
        return false;
    }
    atlas.assign(std::size_t(kAtlasSize) * kAtlasSize, 0);
    int penX = 0, penY = 0, rowHeight = 0;
    for (const int size : kFontSizes)
    {
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));
        for (FT_ULong code = 32; code < 127; ++code)
        {
            if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0)
                continue;
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            if (penX + int(bitmap.width) > kAtlasSize)
            {
                penX = 0;
                penY += rowHeight;
                rowHeight = 0;
            }
            if (penY + int(bitmap.rows) > kAtlasSize)
                break;
            for (unsigned row = 0; row < bitmap.rows; ++row)
                for (unsigned column = 0; column < bitmap.width; ++column)
                    atlas[std::size_t(penY + int(row)) * kAtlasSize + std::size_t(penX) + column] =
                        bitmap.buffer[row * unsigned(bitmap.pitch) + column];
            penX += int(bitmap.width) + 1;
            rowHeight = std::max(rowHeight, int(bitmap.rows) + 1);
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}

// The program's uniforms for pretransformed, coloured vertices modulated by the texture.
void SetQuadStates(const platform::gl::FixedFunctionUniforms& u)
{
    constexpr int kModulate = 4, kDisable = 1, kTexture = 2, kDiffuse = 0;
    glUniform1i(u.pretransformed, 1);
    glUniform4f(u.viewportSize, 0.0f, 0.0f, float(kWidth), float(kHeight));
    glUniform1i(u.colorVertex, 1);
    glUniform1i(u.hasDiffuse, 1);
    glUniform1i(u.colorOp[0], kModulate);
    glUniform1i(u.colorArg1[0], kTexture);
    glUniform1i(u.colorArg2[0], kDiffuse);
    glUniform1i(u.alphaOp[0], kModulate);
    glUniform1i(u.alphaArg1[0], kTexture);
    glUniform1i(u.alphaArg2[0], kDiffuse);
    glUniform1i(u.colorOp[1], kDisable);
    glUniform1i(u.alphaOp[1], kDisable);
    glUniform1i(u.texBound[0], 1);
    glUniform1i(u.texCoordIndex[0], 0);
    glUniform1i(u.sampler[0], 0);
}

struct TVertex
{
    float x, y, z, w;
    unsigned char colour[4];
    float u, v;
};

// Builds the program, the atlas texture and the quad, draws the quad and presents it; lets go
// of every GL object before it returns.
bool DrawFirstFrame(SDL_Window* window, const std::vector<unsigned char>& atlas)
{
    platform::gl::FixedFunctionProgram program;
    if (!program.Create())
        return false;
    glUseProgram(program.Program());
    SetQuadStates(program.Uniforms());

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Coverage as white with alpha, the way a font texture holds it.
    std::vector<unsigned char> pixels(atlas.size() * 4);
    for (std::size_t i = 0; i < atlas.size(); ++i)
    {
        pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = 255;
        pixels[i * 4 + 3] = atlas[i];
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    constexpr float kLeft = 40.0f, kTop = 40.0f, kSide = float(kAtlasSize);
    const std::array<TVertex, 4> quad = {{{kLeft, kTop, 0, 1, {255, 255, 255, 255}, 0, 0},
                                          {kLeft + kSide, kTop, 0, 1, {255, 255, 255, 255}, 1, 0},
                                          {kLeft, kTop + kSide, 0, 1, {255, 255, 255, 255}, 0, 1},
                                          {kLeft + kSide, kTop + kSide, 0, 1, {255, 255, 255, 255}, 1, 1}}};
    GLuint vertexArray = 0, buffer = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(platform::gl::kAttrPosition);
    glVertexAttribPointer(platform::gl::kAttrPosition, 4, GL_FLOAT, GL_FALSE, sizeof(TVertex), nullptr);
    glEnableVertexAttribArray(platform::gl::kAttrDiffuse);
    glVertexAttribPointer(platform::gl::kAttrDiffuse, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TVertex),
                          reinterpret_cast<const void*>(offsetof(TVertex, colour)));
    glEnableVertexAttribArray(platform::gl::kAttrTex0);
    glVertexAttribPointer(platform::gl::kAttrTex0, 2, GL_FLOAT, GL_FALSE, sizeof(TVertex),
                          reinterpret_cast<const void*>(offsetof(TVertex, u)));

    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.1f, 0.16f, 0.23f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    SDL_GL_SwapWindow(window);
    glFinish();
    const bool drawn = glGetError() == GL_NO_ERROR;

    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteTextures(1, &texture);
    program.Destroy();
    return drawn;
}

int Run()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return Fail("the video subsystem does not start", SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("same work", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
    {
        const int status = Fail("the window or its OpenGL 3.3 core context cannot be made", SDL_GetError());
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
        return status;
    }
    SDL_GL_SetSwapInterval(1);

    int status = 0;
    std::vector<unsigned char> atlas;
    if (!StartInterpreter())
        status = Fail("the interpreter does not start or a module does not import", nullptr);
    else if (!RasteriseFont(atlas))
        status = Fail("the font cannot be found or opened", kFontFamily);
    else
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
        }
        if (!DrawFirstFrame(window, atlas))
            status = Fail("the first frame was not drawn", nullptr);
    }

    if (Py_IsInitialized() && Py_FinalizeEx() != 0)
        status = Fail("the interpreter did not end cleanly", nullptr);
    FcFini();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
} // namespace

int main(int, char**)
{
    return Run();
}
