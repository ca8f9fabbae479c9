#!/usr/bin/env python3
"""Writes the seed corpora of the game-data fuzz targets into fuzz/corpus/.

The first byte of every seed picks the reader in its target. Mob seeds of kind 1 hold an element
count and whole 307-byte records, which the target packs and enciphers itself.
"""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus")


def mob(vnum, name, kind=0, rank=0, level=1):
    record = bytearray(307)
    struct.pack_into("<I", record, 0, vnum)
    record[4:4 + len(name)] = name
    record[53:53 + len(name)] = name
    record[102] = kind
    record[103] = rank
    record[105] = level
    struct.pack_into("<Q", record, 119, 5000)
    record[170] = 0xEC  # resist -20
    struct.pack_into("<f", record, 257, 1.5)
    struct.pack_into("<I", record, 269, 0xFF102030)
    return bytes(record)


def write(name, seeds):
    folder = os.path.join(ROOT, name)
    os.makedirs(folder, exist_ok=True)
    for file_name, data in seeds.items():
        with open(os.path.join(folder, file_name), "wb") as f:
            f.write(data)


def main():
    records = mob(101, b"Wolf", 0, 1, 12) + mob(8001, b"Stone", 2, 0, 120) + mob(101, b"Again", 0, 4, 5)
    write("mob_tables", {
        "body": b"\x01" + struct.pack("<I", 3) + records,
        "body-short-count": b"\x01" + struct.pack("<I", 1) + records,
        "file-header": b"\x00MMPT" + struct.pack("<II", 1, 20) + b"MCOZ" + b"\x00" * 16,
        "scale": b"\x02101\t1.2\n101\t1.5\n102\n",
        "specular": b"\x03101\t0.5\n\t\n",
        "npc-wear": b"\x04# c\n20300\tmap_a\t1\t2\t3\t4\t5\t6\t7\n20300\tall\t-1\t2\t3\t4\t5\t6\t7\n",
    })
    desc = b"3\tWARRIOR\tSpin\t\tSpin M\tSpins.\tc1\t\tc3\tx\tATTACK_SKILL|\"TOGGLE\"\tSWORD|BOW\tspin\t40\t2\t1+k\t2" \
           b"\tDamage %.0f-%.0f\tk*2\tk*3\t%s %n %5.2f\tnumber(1,2)\tmax(k,3)" + b"\t" * 9 + b"30\t\n" \
           b"130\tguild\tRide\t\t\t\t\t\t\t\t\t\tride\n0\tX\n"
    table = b"3" + b"\t" * 6 + b"\tatk*2+number(10,20)\t40+k\tk*3\t2\t20-k" + b"\t" * 13 + b"\t300\tx\n"
    per_skill = b"type\tSUPPORT\nattribute\tTOGGLE\tHOVER\nname\tFly\n949name\t\"Local\"\n" \
                b"affectdata\tSpeed %.1f\tk\tk*2\nconditiondata\ta\tb\n949gradedata\tG1\ta.sub\tG2\n" \
                b"cooltimeformula\t30-k\nrange\t250\nmaxlevel\t40\niconfilename\tskill/fly.sub\n"
    write("skill_tables", {
        "description": b"\x00" + desc,
        "table": b"\x01" + table,
        "per-skill": b"\x02" + per_skill,
    })
    write("wiki_tables", {
        "refine": b"\x00# c\n1\t10\t1\t0\t0\t20\t2\t0\t0\t0\t0\t500\tx\tx\t70\n2\t1\n",
        "groups": b"\x01Vnum\tbcd\n1\tbaa\tb\n2\t200\nVnum\t0\n1\t9\t9\n",
        "drops": b"\x02Mob\t101\n1\t27001\t3\nMob\t102\n1\t27001\t1\n",
        "cube": b"\x03section\nnpc\t20018\nitem\t1\t2\nreward\t500\t1\ngold\t-5\npercent\t300\ngem\t1\nend\n",
        "wiki": b"\x04chest\t1\t50011\t2001\neventboss\t6091\ncostume\t257\t41001\ncubenpc\t8\t1\t2\n"
                b"showitem\t1\nshowmob\t2\ndungeonmob\t2\t2591\t130\n",
    })


if __name__ == "__main__":
    main()
