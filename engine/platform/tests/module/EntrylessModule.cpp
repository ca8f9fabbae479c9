// A shared library in the module folder without the modules' entry.
extern "C" __attribute__((visibility("default"))) int ClientModuleSomethingElse()
{
    return 1;
}
