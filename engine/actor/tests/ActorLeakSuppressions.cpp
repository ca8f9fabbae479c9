// Driver libraries (Mesa, X11, SDL, dbus) keep process-lifetime allocations that are not ours;
// the weapon trace and actor tests start a device.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libGLX\nleak:libGL\nleak:libEGL\nleak:libgallium\nleak:libX11\nleak:libxcb\nleak:libSDL2\nleak:libdbus\n"
           "leak:libLLVM\nleak:dri\nleak:swrast\nleak:libglapi\nleak:libfontconfig\n";
}
