/*
 * Hands the command-line arguments, without the program name, to ClientMain.
 */
#include "app/ClientStartUp.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return ClientMain(args);
}
