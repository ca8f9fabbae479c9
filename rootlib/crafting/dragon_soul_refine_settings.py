"""What refining a dragon soul stone costs and allows, by grade and step: stones consumed, gold
fees, the fee of a strength upgrade per refine material and the highest strength."""
import item
import app

if app.ENABLE_DS_GRADE_MYTH:
    default_grade_need_count = [2, 2, 2, 2, 2]
    default_grade_fee = [30000, 50000, 70000, 100000, 150000]
else:
    default_grade_need_count = [2, 2, 2, 2]
    default_grade_fee = [30000, 50000, 70000, 100000]

default_step_need_count = [2, 2, 2, 2]
default_step_fee = [20000, 30000, 40000, 50000]

strength_fee = {
    item.MATERIAL_DS_REFINE_NORMAL: 10000,
    item.MATERIAL_DS_REFINE_BLESSED: 20000,
    item.MATERIAL_DS_REFINE_HOLLY: 30000,
}

# [grade][step]: the highest strength a stone may reach.
default_strength_max_table = [
    [2, 2, 3, 3, 4],
    [3, 3, 3, 4, 4],
    [4, 4, 4, 4, 4],
    [4, 4, 4, 4, 5],
    [4, 4, 4, 5, 6],
]
if app.ENABLE_DS_GRADE_MYTH:
    default_strength_max_table.append([4, 4, 4, 5, 6])

default_refine_info = {
    "grade_need_count": default_grade_need_count,
    "grade_fee": default_grade_fee,
    "step_need_count": default_step_need_count,
    "step_fee": default_step_fee,
    "strength_max_table": default_strength_max_table,
}

# Every kind shares the one table.
dragon_soul_refine_info = {
    11: default_refine_info,
    12: default_refine_info,
    13: default_refine_info,
    14: default_refine_info,
    15: default_refine_info,
    16: default_refine_info,
}
