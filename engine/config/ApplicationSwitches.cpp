/*
 * Returns one static object, built on the first call, so all callers share the same values.
 */
#include "config/ApplicationSwitches.h"

SApplicationSwitches& GetApplicationSwitches()
{
    static SApplicationSwitches switches;
    return switches;
}
