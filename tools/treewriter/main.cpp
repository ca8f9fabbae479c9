// treewriter: writes a sample tree file for the sample data set.
//   treewriter <output.spt> [texture folder prefix] [trunk height]

#include "TreeWriter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: treewriter <output.spt> [texture prefix] [trunk height]\n");
        return 2;
    }
    treewriter::STreeDescription tree;
    if (argc > 2)
    {
        const std::string prefix = argv[2];
        // The prefix is joined as it stands, so a folder needs its closing slash: "trees/" gives
        // "trees/bark.tga".
        tree.branchTexture = prefix + tree.branchTexture;
        tree.compositeTexture = prefix + tree.compositeTexture;
        tree.selfShadowTexture = prefix + tree.selfShadowTexture;
    }
    if (argc > 3)
    {
        const float height = std::strtof(argv[3], nullptr);
        // Text that is not a number reads as 0 and is refused here; the negated test also refuses
        // NaN.
        if (!(height > 0.0f))
        {
            std::fprintf(stderr, "treewriter: the trunk height must be above 0\n");
            return 2;
        }
        // Must come before trunkHeight is overwritten. A height of 900 against the default 600
        // gives 1.5, which lifts the top bound to 1350 and the crown centre to 975.
        const float scale = height / tree.trunkHeight;
        tree.trunkHeight = height;
        tree.bounds[5] *= scale;
        tree.crownCentreZ *= scale;
        // The default description holds one cylinder, so index 0 exists.
        tree.collisions[0].dimensions[1] = height;
    }
    if (!treewriter::WriteTreeFile(tree, argv[1]))
    {
        std::fprintf(stderr, "treewriter: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
