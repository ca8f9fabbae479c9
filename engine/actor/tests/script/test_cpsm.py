"""The cpsm module: the native player-character registration stages. Every stage ignores its
arguments and gives None; the job stages register only into races that exist, and the first
stage creates the eight playable races."""
import unittest

import chrmgr
import cpsm

STAGES = ("LoadInitData", "LoadGameSound", "LoadGameEffect", "LoadGameWarrior", "LoadGameAssassin",
          "LoadGameSura", "LoadGameShaman", "LoadGameSkill")


class CpsmModuleTest(unittest.TestCase):
    def test_module_has_only_the_stages(self):
        public = sorted(name for name in dir(cpsm) if not name.startswith("_"))
        self.assertEqual(public, sorted(STAGES))

    def test_stages_create_the_races_and_need_them(self):
        # Before the first stage no race exists, so the job stages have nowhere to register.
        for name in ("LoadGameSound", "LoadGameWarrior", "LoadGameAssassin", "LoadGameSura", "LoadGameShaman",
                     "LoadGameSkill"):
            with self.subTest(stage=name):
                self.assertIsNone(getattr(cpsm, name)("ignored", 1))
        with self.assertRaisesRegex(RuntimeError, "RaceData has not selected!"):
            chrmgr.RegisterMotionMode(1)

        # The asset files are absent here: every stage logs what it misses and goes on.
        self.assertIsNone(cpsm.LoadInitData(None))
        self.assertIsNone(cpsm.LoadGameEffect())
        chrmgr.RegisterMotionMode(1)  # a created race is selected now
        self.assertIsNone(cpsm.LoadGameShaman())


if __name__ == "__main__":
    unittest.main()
