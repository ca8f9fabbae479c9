"""Main script: creates the game window and runs the phase machine.

The window, the mouse controller and the phase machine are not built yet. When the packs hold
the sample data set's stand-in main script, it runs instead (it shows the window, runs frames
and returns); otherwise the script only records that it ran and returns, which ends the client
cleanly.
"""
import app
import dbg
import pack

if pack.Exist("standin_main.py"):
    app.RunPythonFile("standin_main.py")
else:
    dbg.TraceError("prototype: no game window yet, the client ends")
