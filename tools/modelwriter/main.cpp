// modelwriter: writes sample model files for the sample data set.
//   modelwriter box <output.gr2> <name> <texture> [half size]
//   modelwriter skinned <output.gr2> <name> <texture>

#include "ModelWriter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 5)
    {
        std::fprintf(stderr, "usage: modelwriter box|skinned <output.gr2> <name> <texture> [half size]\n");
        return 2;
    }
    const std::string kind = argv[1];
    modelwriter::SScene scene;
    if (kind == "box")
        scene = modelwriter::MakeBoxModel(argv[3], argc > 5 ? std::strtof(argv[5], nullptr) : 50.0f, argv[4]);
    else if (kind == "skinned")
        scene = modelwriter::MakeSkinnedModel(argv[3], argv[4]);
    else
    {
        std::fprintf(stderr, "modelwriter: unknown model kind %s\n", kind.c_str());
        return 2;
    }
    if (!modelwriter::WriteModelFile(scene, argv[2]))
    {
        std::fprintf(stderr, "modelwriter: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
