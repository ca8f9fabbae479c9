"""Exception reports of the script layer: the report text, and Abort, which logs it and ends
the client."""


def GetExceptionString(excTitle):
    import sys
    import traceback

    (excType, excMsg, excTraceBack) = sys.exc_info()
    excText = "\n"
    for (fileName, lineNo, functionName, lineText) in traceback.extract_tb(excTraceBack):
        if lineText:
            excText += "%s(line:%d) %s - %s" % (fileName, lineNo, functionName, lineText)
        else:
            excText += "%s(line:%d) %s" % (fileName, lineNo, functionName)
        excText += "\n"
    excText += "\n"
    excText += "%s - %s:%s" % (excTitle, excType, excMsg)
    excText += "\n"
    return excText


def Abort(excTitle):
    import dbg

    excText = GetExceptionString(excTitle)
    dbg.TraceError(excText)

    import app

    app.Abort()

    import sys

    sys.exit()
