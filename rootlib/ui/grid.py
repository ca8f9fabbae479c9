"""The occupancy map of an item grid: cells numbered row by row from 0, blocks of cells given by
their top-left cell and their size. Windows that lay out items of several cells find a free
place here, take it and free it again."""
from _py2compat import div


class Grid:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.grid = [False] * (width * height)
        self.itemPos = [0] * (width * height)

    def __str__(self):
        output = "Grid {}x{} Information\n".format(self.width, self.height)
        for row in range(self.height):
            for col in range(self.width):
                idx = row * self.width + col
                output += "Status %d: %s, " % (idx, "Full" if self.grid[idx] else "Empty")
            output += "\n"

        return output

    def find_blank(self, width, height):
        if width > self.width or height > self.height:
            return -1

        for row in range(self.height):
            for col in range(self.width):
                index = row * self.width + col
                if self.is_empty(index, width, height):
                    return index

        return -1

    def put(self, pos, width, height, realPos=0):
        if not self.is_empty(pos, width, height):
            return False

        for row in range(height):
            start = pos + (row * self.width)
            for col in range(width):
                self.grid[start + col] = True
                self.itemPos[start + col] = realPos

        return True

    def getRealPos(self, pos):
        if pos < 0 or pos >= len(self.itemPos):
            return 0
        return self.itemPos[pos]

    def clear(self, pos, width, height):
        if pos < 0 or pos >= (self.width * self.height):
            return

        size = len(self.grid)
        for row in range(height):
            start = pos + (row * self.width)
            for col in range(width):
                # A block that runs past the last cell frees what lies inside the grid; the
                # rest names no cell.
                if start + col >= size:
                    return
                self.grid[start + col] = False
                self.itemPos[start + col] = 0

    def is_empty(self, pos, width, height):
        if pos < 0:
            return False

        if self.width <= 0:
            # A grid without columns holds no block.
            return False

        row = div(pos, self.width)

        if (row + height) > self.height:
            return False

        if pos + width > row * self.width + self.width:
            return False

        for row in range(height):
            start = pos + (row * self.width)
            for col in range(width):
                if self.grid[start + col]:
                    return False

        return True

    def get_size(self):
        return self.width * self.height

    def reset(self):
        self.grid = [False] * (self.width * self.height)
        self.itemPos = [0] * (self.width * self.height)
