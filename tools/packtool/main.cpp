/*
 * Hands the command line to PackToolMain, whose result becomes the exit status.
 */
#include "PackTool.h"

int main(int argc, char** argv)
{
    return PackToolMain(argc, argv);
}
