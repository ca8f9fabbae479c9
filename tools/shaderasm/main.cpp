// shaderasm INPUT OUTPUT: assembles a shader assembly text file into a compiled token stream
// (little-endian 32-bit words). Exit status 1 with one line on stderr when it cannot.
#include "ShaderAssembler.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: shaderasm INPUT OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "shaderasm: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<uint32_t> tokens;
    std::string error;
    if (!shaderasm::Assemble(text.str(), tokens, error))
    {
        std::fprintf(stderr, "shaderasm: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    for (uint32_t word : tokens)
    {
        const unsigned char bytes[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                                        static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
        out.write(reinterpret_cast<const char*>(bytes), 4);
    }
    if (!out)
    {
        std::fprintf(stderr, "shaderasm: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
