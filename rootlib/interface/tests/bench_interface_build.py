"""The interface owner's build as the game window makes it (Interface(), then MakeInterface())
from the real window modules over the sample data set's layouts and pictures, timed on the main
thread's processor clock: the first build (which also creates every picture's texture) and the
best and median of the builds after it (the pictures then come from the resource cache), with
the collector's passes during the builds.

    CLIENT_BENCH_ROUNDS=10 app_script_tests --path rootlib/testsupport \\
        rootlib/interface/tests/bench_interface_build.py
"""
import gc
import os
import statistics
import sys
import time
import unittest

import interfacefixture as fx
import realwindowsfixture as real
import samplepicturesfixture as sp
from realwindowsfixture import STAND_INS, packFile
from uifixture import overridden

import pack

ROUNDS = max(2, int(os.environ.get("CLIENT_BENCH_ROUNDS", "10")))


def setUpModule():
    sp.setUpModule()
    real.writePackLayouts()


def tearDownModule():
    sp.tearDownModule()


class Collections(object):
    """The collector's passes and their time while it is installed."""

    def __init__(self):
        self.passes = 0
        self.seconds = 0.0
        self.started = 0.0

    def __call__(self, phase, info):
        if phase == "start":
            self.started = time.thread_time()
        else:
            self.passes += 1
            self.seconds += time.thread_time() - self.started


class InterfaceBuild(unittest.TestCase):
    def setUp(self):
        self.packs = overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=packFile)
        self.packs.__enter__()
        self.context = fx.interfaceModule(real=[name for name in fx.WINDOW_MODULES if name not in STAND_INS])
        self.loaded = self.context.__enter__()

    def tearDown(self):
        self.context.__exit__(None, None, None)
        self.packs.__exit__(None, None, None)

    def build(self, collections):
        gc.collect()
        gc.callbacks.append(collections)
        try:
            start = time.thread_time()
            interface = fx.builtInterface(self.loaded)
            seconds = time.thread_time() - start
        finally:
            gc.callbacks.remove(collections)
        interface.HideAllWindows()
        interface.Close()
        return seconds

    def test_interface_build(self):
        first = Collections()
        firstSeconds = self.build(first)
        later = Collections()
        seconds = [self.build(later) for _ in range(ROUNDS - 1)]
        self.assertTrue(all(value > 0 for value in [firstSeconds] + seconds))
        print("BM_InterfaceBuild rounds=%d first_ms=%.1f first_collector_ms=%.1f best_ms=%.1f median_ms=%.1f "
              "collector_passes_per_build=%.1f collector_ms_per_build=%.1f"
              % (ROUNDS, firstSeconds * 1e3, first.seconds * 1e3, min(seconds) * 1e3,
                 statistics.median(seconds) * 1e3, later.passes / len(seconds), later.seconds * 1e3 / len(seconds)))
        sys.stdout.flush()


if __name__ == "__main__":
    unittest.main()
