"""The player module as a window module sees it, with item cells of any item window seeded:
the engine's script interface fills only the main inventory's cells (`player.SetItemData`), so
the dragon soul inventory, the switchbot's window and the other item windows are seeded here.
Cell reads and `SetItemCount` work on the seeded cells; every other call reaches the real
module."""
import types

import player


class Cell(object):
    def __init__(self, vnum, count, sockets, attributes):
        self.vnum = vnum
        self.count = count
        self.sockets = list(sockets) + [0] * (player.VAREK_SOCKET_MAX_NUM - len(sockets))
        self.attributes = list(attributes) + [(0, 0)] * (player.ATTRIBUTE_SLOT_MAX_NUM - len(attributes))


class ItemCells(types.ModuleType):
    def __init__(self):
        super().__init__("player")
        self.cells = {}

    def __getattr__(self, name):
        return getattr(player, name)

    def put(self, window, position, vnum, count=1, sockets=(), attributes=()):
        self.cells[(window, position)] = Cell(vnum, count, sockets, attributes)

    def __cell(self, args):
        # (position) names a main-inventory cell; (window, position) any other.
        window, position = (player.INVENTORY, args[0]) if len(args) == 1 else args[:2]
        return self.cells.get((window, position))

    def GetItemIndex(self, *args):
        cell = self.__cell(args)
        return cell.vnum if cell else 0

    def GetItemCount(self, *args):
        cell = self.__cell(args)
        return cell.count if cell else 0

    def SetItemCount(self, window, position, count):
        cell = self.__cell((window, position))
        if cell:
            cell.count = count

    def GetItemVarekSocket(self, *args):
        cell = self.__cell(args[:-1])
        return cell.sockets[args[-1]] if cell else 0

    def GetItemAttribute(self, *args):
        cell = self.__cell(args[:-1])
        if not cell or not 0 <= args[-1] < player.ATTRIBUTE_SLOT_MAX_NUM:
            return (0, 0)
        return cell.attributes[args[-1]]

    def GetItemCountByVnum(self, vnum):
        return sum(cell.count for (window, position), cell in self.cells.items()
                   if cell.vnum == vnum and window != player.DRAGON_SOUL_INVENTORY)
