"""The guild window module. For now it holds what the loading phase fills before any guild window
exists: the guild building table and the material constants its rows are read with."""

MATERIAL_STONE_INDEX = 0
MATERIAL_LOG_INDEX = 1
MATERIAL_PLYWOOD_INDEX = 2

MATERIAL_STONE_ID = 90010
MATERIAL_LOG_ID = 90011
MATERIAL_PLYWOOD_ID = 90012

# Replaced and filled by playersettingmodule.LoadGuildBuildingList; the building placement window
# lists its rows.
BUILDING_DATA_LIST = []
