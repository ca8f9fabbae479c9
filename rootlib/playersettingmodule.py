"""Registration of the game data the loading phase and the races need: effects, sounds, skills,
lists, race heights and the per-race motions. The phase machine imports it when it loads, so
that its body runs before any phase; it registers nothing yet."""
import app

# The race numbers of the player characters (the player module's MAIN_RACE_ values).
RACE_WARRIOR_M = 0
RACE_ASSASSIN_W = 1
RACE_SURA_M = 2
RACE_SHAMAN_W = 3
RACE_WARRIOR_W = 4
RACE_ASSASSIN_M = 5
RACE_SURA_W = 6
RACE_SHAMAN_M = 7
if app.ENABLE_WOLFMAN_CHARACTER:
    RACE_WOLFMAN_M = 8

# The job numbers; the job of a race is chr.RaceToJob of it.
JOB_WARRIOR = 0
JOB_ASSASSIN = 1
JOB_SURA = 2
JOB_SHAMAN = 3
if app.ENABLE_WOLFMAN_CHARACTER:
    JOB_WOLFMAN = 4
