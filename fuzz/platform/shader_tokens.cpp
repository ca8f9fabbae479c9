// Translates arbitrary words as a shader token stream: the translator must refuse or succeed
// without reading past the words it is given, and a success must account for what it read.
#include "platform/gfx/ShaderTranslator.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint32_t> words(size / 4);
    if (!words.empty())
        std::memcpy(words.data(), data, words.size() * 4);
    platform::gl::ShaderTranslation translation;
    std::string error;
    const bool ok = platform::gl::ShaderTranslator::Translate(words.data(), words.size(), translation, error);
    if (ok == !error.empty())
        std::abort();
    if (ok && (translation.tokenCount > words.size() || translation.tokenCount < 2 || translation.source.empty()))
        std::abort();
    return 0;
}
