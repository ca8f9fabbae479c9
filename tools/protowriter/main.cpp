/*
 * Hands the arguments after the program name to ProtoWriterMain and returns its exit code.
 */
#include "ProtoWriter.h"

#include <iostream>

int main(int argc, char** argv)
{
    return ProtoWriterMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
