"""A race registered through chrmgr from a race file without models, for the tests that need a
race to make instances or previews of."""
import chr
import chrmgr

RACE_FILE = "plain_race.msm"


def register(race):
    """Creates and selects the race (its file is written in the working folder, a fresh one per
    test file) with the general motion mode, and leaves it selected for further registration."""
    with open(RACE_FILE, "w") as race_file:
        race_file.write("ScriptType RaceDataScript\n")
    chrmgr.CreateRace(race)
    chrmgr.SelectRace(race)
    chrmgr.LoadLocalRaceData(RACE_FILE)
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)
