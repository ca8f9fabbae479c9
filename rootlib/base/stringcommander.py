"""The server's text commands: an Analyzer splits a command line into words and calls the method
registered for the first word with the other words as texts. Each owner (the game window, the
early parser window) keeps an Analyzer of its own."""
import re
from weakref import proxy

import dbg
import constInfo

# Read once: the argument-passing mode of every Analyzer of this run.
ENABLE_CMDCHAT_VARIADIC_ARGS = constInfo.ENABLE_CMDCHAT_VARIADIC_ARGS

# The blanks the server separates words with; other characters of the code page (a no-break
# space among them) stay inside a word.
_BLANKS = re.compile("[ \t\n\r\x0b\x0c]+")


class CallBackFunction:
    """A registered handler; it reaches its window and function through weak proxies only, so
    registering never keeps the window alive."""

    class __noarg_call__:
        def __init__(self, cls, obj, func):
            self.cls = cls
            self.obj = proxy(obj)
            self.func = proxy(func)

        def __call__(self, *arg):
            return self.func(self.obj)

    class __arg_call__:
        def __init__(self, cls, obj, func):
            self.cls = cls
            self.obj = proxy(obj)
            self.func = proxy(func)

        def __call__(self, *arg):
            return self.func(self.obj, *arg)

    def __init__(self, mfunc):
        func = mfunc.__func__
        obj = mfunc.__self__
        cls = type(obj)
        self.argCount = func.__code__.co_argcount
        if ENABLE_CMDCHAT_VARIADIC_ARGS or self.argCount > 1:
            self.call = CallBackFunction.__arg_call__(cls, obj, func)
        else:
            self.call = CallBackFunction.__noarg_call__(cls, obj, func)

    def __call__(self, *arg):
        return self.call(*arg)

    def GetArgumentCount(self):
        return self.argCount


class Analyzer:
    def __init__(self):
        self.cmdDict = {}

    def SAFE_RegisterCallBack(self, cmd, callBackFunc):
        self.cmdDict[cmd] = CallBackFunction(callBackFunc)

    def Run(self, line):
        args = [word for word in _BLANKS.split(line) if word]
        if not args:
            return 1

        cmd = args.pop(0)
        callBack = self.cmdDict.get(cmd)
        if callBack is None:
            return 0

        # Too few words is the one failure the callers expect from here: they log it and count
        # the line as not handled, and the replay of preserved lines stops at it.
        if not ENABLE_CMDCHAT_VARIADIC_ARGS:
            needArgCount = callBack.GetArgumentCount() - 1
            if len(args) < needArgCount:
                raise RuntimeError("Analyzer.Run(line=%s) - cmd=%s, curArgCount[%d]<needArgCount[%d]" %
                                   (line, cmd, len(args), needArgCount))
            args = args[:needArgCount]

        # The words come from the server: a handler that fails on them (a wrong word count, a
        # word that is no number, a window that is gone) is logged here and the line counts as
        # not handled. Left to rise, such a failure in a line preserved before the game window
        # existed would stop that window's construction.
        try:
            callBack(*args)
        except Exception as error:
            dbg.TraceError("Analyzer.Run(cmd=%s) - %s: %s" % (cmd, type(error).__name__, error))
            return 0
        return 1
