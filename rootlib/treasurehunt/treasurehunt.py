"""The treasure-hunt event's data without a window: its fixed numbers, the slot layout of the
25-slot reward board, the reward table read from the packs on first need, and the event's open
state with its end time on the application clock."""
import app

from _py2compat import py2_int

ITEM_TICKET = 70617
ITEM_GOBLIN_KEY = 70618
ITEM_GOBLIN_KEY_BOX = 70619
MOB_GOBLIN = 20856
MOB_CHEST = 20857
MAP_INDEX = 419
GOLD_MAX = 999
GOLD_PANEL_OPEN_COST = 90
GOLD_ENTER_LIMIT = 900
GET_MAX_REWARD_COUNT = 9
REWARD_LIST_COUNT = 25
REWARD_SLOT_COUNT = REWARD_LIST_COUNT
REWARD_LIST_TYPE_NORMAL = 0
REWARD_LIST_TYPE_RARE = 1
REWARD_LIST_TYPE_ANCIENT = 2
REWARD_LIST_TYPE_LEGENDARY = 3
REWARD_FILE_NAME = "locale/common/treasure_hunt.txt"

# Rarity of every board slot; each slot belongs to exactly one rarity.
SLOT_REWARD_TYPE_DATA = {
    REWARD_LIST_TYPE_NORMAL: (0, 1, 2, 5, 6, 7, 10, 11, 12),
    REWARD_LIST_TYPE_RARE: (3, 8, 13, 15, 16, 17, 18),
    REWARD_LIST_TYPE_ANCIENT: (20, 21, 22, 23, 24),
    REWARD_LIST_TYPE_LEGENDARY: (4, 9, 14, 19),
}

# The slots a reward list opens: its own rarity and every lower one.
OPEN_SLOT_DATA_BY_REWARD_TYPE = {
    REWARD_LIST_TYPE_NORMAL: (0, 1, 2, 5, 6, 7, 10, 11, 12),
    REWARD_LIST_TYPE_RARE: (0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18),
    REWARD_LIST_TYPE_ANCIENT: (0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 20, 21, 22, 23, 24),
    REWARD_LIST_TYPE_LEGENDARY: tuple(range(REWARD_LIST_COUNT)),
}

REWARD_TABLE = []
_rewardTableLoaded = False
_eventOpen = False
_eventEndTime = 0.0


def ReadTextFileLines(path):
    try:
        handle = app.OpenTextFile(path)
    except Exception:
        return []
    if not handle:
        return []
    lines = []
    try:
        for index in range(app.GetTextFileLineCount(handle)):
            lines.append(app.GetTextFileLine(handle, index))
    except Exception:
        lines = []
    finally:
        app.CloseTextFile(handle)
    return lines


def _GetRewardPathCandidates():
    candidates = [REWARD_FILE_NAME]
    try:
        localePath = app.GetLocalePath()
        if localePath:
            candidates.append("%s/treasure_hunt.txt" % localePath)
    except Exception:
        pass
    return candidates


def _ParseEventRewardGroup(lines):
    table = {}
    inBlock = False
    for line in lines:
        if not line:
            continue
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if not inBlock:
            if line.startswith("Group") and "event_reward" in line:
                inBlock = True
            continue
        if line == "}":
            break
        words = line.split()
        if len(words) < 3 or not all("0" <= letter <= "9" for letter in words[0]):
            continue
        try:
            slot, vnum, count = py2_int(words[0]), py2_int(words[1]), py2_int(words[2])
        except ValueError:
            continue
        if 0 <= slot < REWARD_LIST_COUNT:
            table[slot] = (vnum, count)
    if not table:
        return None
    return [table.get(slot, (0, 0)) for slot in range(REWARD_LIST_COUNT)]


def ReloadRewardTable():
    global REWARD_TABLE, _rewardTableLoaded
    # A load that finds nothing counts as done too: the accessors do not retry it.
    _rewardTableLoaded = True
    for path in _GetRewardPathCandidates():
        table = _ParseEventRewardGroup(ReadTextFileLines(path))
        if table:
            REWARD_TABLE = table
            return True
    REWARD_TABLE = [(0, 0)] * REWARD_LIST_COUNT
    return False


def _EnsureRewardTable():
    if not _rewardTableLoaded:
        ReloadRewardTable()


def GetRewardItemList():
    _EnsureRewardTable()
    return [row[0] for row in REWARD_TABLE]


def GetRewardVnum(slotIndex):
    _EnsureRewardTable()
    if 0 <= slotIndex < len(REWARD_TABLE):
        return REWARD_TABLE[slotIndex][0]
    return 0


def GetRewardCount(slotIndex):
    _EnsureRewardTable()
    if 0 <= slotIndex < len(REWARD_TABLE):
        return REWARD_TABLE[slotIndex][1]
    return 0


def GetSlotRewardType(slotIndex):
    for rewardType, slots in SLOT_REWARD_TYPE_DATA.items():
        if slotIndex in slots:
            return rewardType
    return REWARD_LIST_TYPE_NORMAL


def IsRewardListEnableSlot(rewardListType, slotIndex):
    slots = OPEN_SLOT_DATA_BY_REWARD_TYPE.get(rewardListType)
    if not slots:
        return False
    return slotIndex in slots


def IsUnOpenedSlot(rewardListType, slotIndex):
    if IsRewardListEnableSlot(rewardListType, slotIndex):
        return False
    return GetSlotRewardType(slotIndex) > rewardListType


def SetEventRemainSeconds(remain):
    global _eventOpen, _eventEndTime
    try:
        seconds = int(remain)
    except (TypeError, ValueError, OverflowError):
        seconds = 0
    if seconds == 0:
        _eventOpen, _eventEndTime = False, 0.0
    elif seconds < 0:
        _eventOpen, _eventEndTime = True, 0.0
    else:
        _eventOpen, _eventEndTime = True, app.GetTime() + seconds


def SetEventOpenFlag(isOpen):
    global _eventOpen, _eventEndTime
    if not isOpen:
        _eventOpen, _eventEndTime = False, 0.0
    elif not _eventOpen:
        _eventOpen, _eventEndTime = True, 0.0


def IsEventOpen():
    return _eventOpen


def GetEventRemainSeconds():
    if not _eventOpen:
        return 0
    if _eventEndTime <= 0.0:
        return -1
    return max(0, int(_eventEndTime - app.GetTime()))
