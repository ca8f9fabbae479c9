"""The sample data set holds every effect script, fly data, race definition and motion
description the native registration (the optimisation switch on, as published) names, in forms
the engine's loaders accept: every registration step the loading window runs completes over the
sample packs' files with nothing written to the error log."""
import unittest

import sampleracefixture as rx


def setUpModule():
    rx.enterSampleFolder()


def tearDownModule():
    rx.leaveSampleFolder()


class NativeRegistrationTest(rx.RegistrationStepsCase):
    OPTIMISED = 1

    def test_every_step_finds_all_its_files(self):
        self.assertEveryStepFindsItsFiles()


if __name__ == "__main__":
    unittest.main()
