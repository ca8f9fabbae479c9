"""Main script: creates the game window and runs the phase machine.

The window, the mouse controller and the phase machine are not built yet, so for now the
script only records that it ran and returns, which ends the client cleanly.
"""
import dbg

dbg.TraceError("prototype: no game window yet, the client ends")
