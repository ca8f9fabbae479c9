"""The client's debug flag, set once by the bootstrap."""
g_isDebugMode = 0


def SetDebugMode(isDebugMode):
    global g_isDebugMode
    g_isDebugMode = isDebugMode


def IsDebugMode():
    global g_isDebugMode
    return g_isDebugMode
