"""A module spelled in mixed case, as the scripts spell many; its body records each run."""
import probelog

probelog.RUNS.append(__name__)
VALUE = "fresh"
ITEMS = {"fresh": []}


def describe():
    return VALUE
