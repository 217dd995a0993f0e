#!/usr/bin/env python3
"""Builds the level texts in assets/maps from the layouts below.

Each stage is drawn on its whole grid and cut into 20 x 15 screen blocks; a block file that
several blocks share (sky, solid ground, the stage-3 shaft) is written once. Every enemy's start
cells, listed by the build from the game's own layouts (build/enemy_dens.txt), are kept free.
The texts are written to a scratch folder first and checked there by the build's
zelvo_check_levels (enemy pockets, the route to the gate, the view, the shafts); only texts
that pass replace those in assets/maps.

Build once, then run it from anywhere: python3 tools/maps/make_levels.py [--build DIR] [--show]
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
OUT = os.path.join(ROOT, 'assets', 'maps')

BW, BH = 20, 15          # cells of a screen block


class Grid:
    def __init__(self, cols, rows, fill=0):
        self.cols, self.rows = cols, rows
        self.cells = [[fill] * cols for _ in range(rows)]

    def get(self, c, r):
        if 0 <= c < self.cols and 0 <= r < self.rows:
            return self.cells[r][c]
        return 0

    def rect(self, c0, r0, c1, r1, value):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                if 0 <= c < self.cols and 0 <= r < self.rows:
                    self.cells[r][c] = value

    def block(self, bx, by):
        return [row[bx * BW:(bx + 1) * BW] for row in self.cells[by * BH:(by + 1) * BH]]

    def paste(self, bx, by, block):
        for i in range(BH):
            for j in range(BW):
                self.cells[by * BH + i][bx * BW + j] = block[i][j]


def block_text(block):
    return ''.join(' '.join(str(v) for v in row) + '\n' for row in block)


def enemy_dens(build):
    """The start cells of every stage's enemies, by stage number, as the build lists them."""
    dens = {1: set(), 2: set(), 3: set()}
    with open(os.path.join(build, 'enemy_dens.txt')) as listing:
        for line in listing:
            stage, c, r = map(int, line.split())
            dens[stage].add((c, r))
    return dens


def carve(grid, cells):
    for c, r in cells:
        grid.rect(c, r, c, r, 0)


def show(grid):
    for r in range(grid.rows):
        line = ''.join('#' if grid.get(c, r) == 1 else '.' for c in range(grid.cols))
        print('%3d %s' % (r, line))


# ----------------------------------------------------------------------------------------
# Shared blocks


# Cells of the solid-ground block kept free because an enemy starts there in one of the blocks
# drawn from it; set by main() before the stages are drawn.
ROCK_DENS = set()


def solid_ground():
    """Rock that fills the caves' surroundings, whole but for the enemies' dens: a lone missing
    brick reads as a hole in the tile set."""
    g = Grid(BW, BH, 1)
    carve(g, ROCK_DENS)
    return g.block(0, 0)


def sky():
    return Grid(BW, BH, 0).block(0, 0)


def shaft():
    """The stage-3 drop: an open chute with a ledge on each side. The ledges stand a cell off
    the walls, so that a player who lands on one and holds either way walks off and on down."""
    g = Grid(BW, BH, 1)
    g.rect(3, 0, 8, 14, 0)
    g.rect(4, 6, 4, 6, 1)
    g.rect(7, 11, 7, 11, 1)
    return g.block(0, 0)


# ----------------------------------------------------------------------------------------
# Cave blocks: a room with a one-cell border, doors to its path neighbours, and platforms
# that climb to a door in its ceiling.

SIDE_DOOR = (10, 13)    # rows of a door in a side wall; the floor is row 14
# The view stops following downwards six cells above the map's foot, so the rooms of a stage's
# bottom block row stand on a floor two cells thicker, and their doors sit two cells higher:
# a player who drops into them lands where the view still shows both the machine and the floor.
FLOOR_RISE = 2
LOW_DOOR = (SIDE_DOOR[0] - FLOOR_RISE, SIDE_DOOR[1] - FLOOR_RISE)


def room(grid, bx, by, left=False, right=False, top=None, bottom=None, climb=None,
         door=SIDE_DOOR):
    x0, y0 = bx * BW, by * BH
    grid.rect(x0, y0, x0 + BW - 1, y0 + BH - 1, 1)
    grid.rect(x0 + 1, y0 + 1, x0 + BW - 2, y0 + BH - 2, 0)
    if left:
        grid.rect(x0, y0 + door[0], x0, y0 + door[1], 0)
    if right:
        grid.rect(x0 + BW - 1, y0 + door[0], x0 + BW - 1, y0 + door[1], 0)
    if top:
        grid.rect(x0 + top[0], y0, x0 + top[1], y0, 0)
    if bottom:
        grid.rect(x0 + bottom[0], y0 + BH - 1, x0 + bottom[1], y0 + BH - 1, 0)
    if climb:
        # Side platforms and over platforms stack three rows apart with one free column
        # between the stacks, so that a jump holding the direction clears each edge. The ceiling is
        # notched from the last side platform to the door, so that the jump onto the last over
        # platform has room for its full height.
        a, direction = climb
        side = -direction
        sides = sorted((a + 2 * side, a + 6 * side))
        overs = sorted((a, a + 4 * direction))
        for row in (11, 5):
            grid.rect(x0 + max(1, sides[0]), y0 + row, x0 + min(18, sides[1]), y0 + row, 1)
        for row in (8, 2):
            grid.rect(x0 + max(1, overs[0]), y0 + row, x0 + min(18, overs[1]), y0 + row, 1)
        grid.rect(x0 + min(a, a + 2 * side), y0, x0 + max(a, a + 2 * side), y0, 0)


def bottom_room(grid, bx, by, **parts):
    room(grid, bx, by, door=LOW_DOOR, **parts)
    local_rect(grid, bx, by, 0, BH - 1 - FLOOR_RISE, BW - 1, BH - 2, 1)


def climb_door(a, direction):
    """The ceiling door that a climb from floor column a leads to."""
    return (a + 1, a + 4) if direction > 0 else (a - 4, a - 1)


def local(grid, bx, by, cells, value):
    for c, r in cells:
        grid.rect(bx * BW + c, by * BH + r, bx * BW + c, by * BH + r, value)


def local_rect(grid, bx, by, c0, r0, c1, r1, value):
    grid.rect(bx * BW + c0, by * BH + r0, bx * BW + c1, by * BH + r1, value)


# ----------------------------------------------------------------------------------------
# Title and arenas (one block each)


def title():
    g = Grid(BW, BH)
    g.rect(0, 14, 19, 14, 1)
    g.rect(0, 8, 0, 13, 1)
    g.rect(19, 8, 19, 13, 1)
    g.rect(2, 10, 6, 10, 1)
    g.rect(13, 11, 17, 11, 1)
    return g


def arena(platforms):
    g = Grid(BW, BH)
    g.rect(0, 13, 19, 14, 1)
    g.rect(0, 0, 0, 12, 1)
    g.rect(19, 0, 19, 12, 1)
    for c0, r, c1 in platforms:
        g.rect(c0, r, c1, r, 1)
    return g


def arenas():
    # The first boss is 8 cells tall: nothing may stand in its way between floor and walls.
    boss1 = arena([])
    boss2 = arena([(4, 10, 7), (12, 10, 15)])
    boss2.rect(1, 13, 18, 13, 0)  # its floor is one row lower: the boss never sinks past it
    # The maiden stands on her four spots: ledges under them, and steps for the player between.
    boss3 = arena([(4, 8, 5), (16, 8, 17), (10, 4, 11), (9, 11, 12),
                   (1, 11, 2), (17, 11, 18), (7, 6, 7), (14, 6, 14)])
    boss4 = arena([(3, 10, 6), (13, 10, 16), (7, 7, 8)])
    return {'boss1.txt': boss1, 'Boss2.txt': boss2, 'Boss3.txt': boss3, 'Boss4.txt': boss4}


# ----------------------------------------------------------------------------------------
# Stage 1: eight blocks of rolling ground under open sky.


def stage1():
    g = Grid(160, 30)
    ground = [  # (first column, last column, top row of the ground)
        (0, 17, 27), (18, 19, 25), (20, 25, 28), (26, 29, 26), (30, 45, 27),
        (47, 50, 27), (51, 58, 26), (59, 62, 27), (63, 68, 26), (69, 74, 27),
        (76, 99, 27), (100, 104, 27), (105, 112, 25), (113, 119, 27), (121, 134, 27),
        (135, 140, 26), (141, 159, 28),
    ]
    for c0, c1, top in ground:
        g.rect(c0, top, c1, 29, 1)
    platforms = [  # (first column, row, last column)
        (27, 19, 31), (83, 23, 85), (95, 23, 97), (36, 24, 38), (40, 21, 42),
        (56, 22, 57), (122, 24, 124), (126, 21, 128), (150, 25, 152),
    ]
    for c0, r, c1 in platforms:
        g.rect(c0, r, c1, r, 1)
    # A jump made while walking into a wall two cells high meets its upper cell as a ceiling
    # and goes nowhere, so every rise of the ground is a stair of one-cell steps.
    steps = [  # (column, top row of the step)
        (17, 26), (20, 26), (21, 27), (25, 27), (104, 26), (113, 26), (141, 27),
    ]
    for c, top in steps:
        g.rect(c, top, c, 29, 1)
    # A machine lost in a pit drifts upwards as it breaks up, a cell or two into the rock
    # beside it; the pits widen at the foot so that the rock's underside stops it in view.
    for pit in (46, 75, 120):
        g.rect(pit - 1, 28, pit + 1, 29, 0)
    g.rect(159, 20, 159, 27, 1)
    return g


# ----------------------------------------------------------------------------------------
# Stage 2: down a deep shaft, along the bottom, and back up to the top right.


def stage2():
    g = Grid(140, 75, 1)
    for bx in range(7):
        for by in range(5):
            g.paste(bx, by, solid_ground())
    # 2-01: the landing room; its right corner dips to the rock below.
    room(g, 0, 0, right=True)
    local_rect(g, 0, 0, 3, 0, 7, 0, 0)
    local_rect(g, 0, 0, 16, 14, 18, 14, 0)
    local_rect(g, 0, 0, 9, 11, 12, 11, 1)
    # 2-02: a hall that drops into the shaft.
    room(g, 1, 0, left=True, bottom=(1, 18))
    local_rect(g, 1, 0, 1, 14, 5, 14, 1)
    local_rect(g, 1, 0, 14, 14, 18, 14, 1)
    # 2-03 to 2-06: one wide shaft with a ladder of ledges and a staircase near its foot.
    for by in (1, 2, 3):
        room(g, 1, by, top=(1, 18), bottom=(1, 18))
    bottom_room(g, 1, 4, top=(1, 18), right=True)
    for i in range(6):
        g.rect(29, 29 + 3 * i, 31, 29 + 3 * i, 1)
    g.rect(26, 35, 28, 35, 1)
    g.rect(22, 25, 24, 25, 1)
    g.rect(35, 39, 37, 39, 1)
    for i in range(6):
        g.rect(31 + i, 50 + i, 31 + i, 50 + i, 1)
    g.rect(29, 62, 30, 62, 1)
    g.rect(28, 63, 28, 63, 1)
    g.rect(34, 67, 37, 67, 1)
    # 2-07, 2-08: the bottom corridor.
    bottom_room(g, 2, 4, left=True, right=True)
    local_rect(g, 2, 4, 10, 11, 12, 11, 1)
    local_rect(g, 2, 4, 13, 10, 18, 10, 1)
    bottom_room(g, 3, 4, left=True, right=True)
    local_rect(g, 3, 4, 6, 11, 8, 11, 1)
    local_rect(g, 3, 4, 12, 10, 14, 10, 1)
    # 2-09: climb from the corridor to 2-10.
    bottom_room(g, 4, 4, left=True, top=climb_door(7, 1), climb=(7, 1))
    local(g, 4, 4, [(15, 2), (17, 5)], 1)
    # 2-10: out of the floor door and to the left.
    room(g, 4, 3, left=True, bottom=climb_door(7, 1))
    # 2-11: climb to 2-12, a column further left than the others, clear of a chaser's den.
    room(g, 3, 3, right=True, top=climb_door(6, 1), climb=(6, 1))
    # 2-12, 2-13: along to the right; the hopper's notch rests on 2-10's ceiling.
    room(g, 3, 2, right=True, bottom=climb_door(6, 1))
    room(g, 4, 2, left=True, right=True)
    local(g, 4, 2, [(7, 14)], 0)
    # 2-14 to 2-16: the last climb.
    room(g, 5, 2, left=True, top=climb_door(11, 1), climb=(11, 1))
    room(g, 5, 1, top=climb_door(11, 1), bottom=climb_door(11, 1), climb=(11, 1))
    local(g, 5, 1, [(7, 1), (8, 1), (7, 3), (8, 3)], 1)
    local(g, 5, 1, [(7, 0), (8, 0)], 0)
    room(g, 5, 0, right=True, bottom=climb_door(11, 1))
    # 2-17: the gate's hall.
    room(g, 6, 0, left=True)
    local_rect(g, 6, 0, 4, 12, 6, 12, 1)
    return g


STAGE2_BLOCKS = {
    '2-01.txt': (0, 0), '2-02.txt': (1, 0), '2-03.txt': (1, 1), '2-04.txt': (1, 2),
    '2-05.txt': (1, 3), '2-06.txt': (1, 4), '2-07.txt': (2, 4), '2-08.txt': (3, 4),
    '2-09.txt': (4, 4), '2-10.txt': (4, 3), '2-11.txt': (3, 3), '2-12.txt': (3, 2),
    '2-13.txt': (4, 2), '2-14.txt': (5, 2), '2-15.txt': (5, 1), '2-16.txt': (5, 0),
    '2-17.txt': (6, 0),
}


# ----------------------------------------------------------------------------------------
# Stage 3: a long drop, a run along the bottom, and a climb to the top right.


def stage3():
    g = Grid(300, 165, 1)
    for bx in range(15):
        for by in range(11):
            g.paste(bx, by, solid_ground())
    for by in range(10):
        g.paste(0, by, shaft())
    # 3-01 to 3-05 along the bottom.
    bottom_room(g, 0, 10, right=True, top=(3, 8))
    local_rect(g, 0, 10, 5, 9, 10, 9, 1)
    bottom_room(g, 1, 10, left=True, right=True)
    local_rect(g, 1, 10, 4, 10, 7, 10, 1)
    local_rect(g, 1, 10, 12, 9, 18, 9, 1)
    bottom_room(g, 2, 10, left=True, right=True)
    local_rect(g, 2, 10, 6, 11, 7, 11, 1)
    local_rect(g, 2, 10, 8, 10, 9, 11, 1)
    local(g, 2, 10, [(10, 11)], 1)
    local_rect(g, 2, 10, 13, 9, 15, 9, 1)
    bottom_room(g, 3, 10, left=True, right=True)
    local_rect(g, 3, 10, 2, 9, 5, 9, 1)
    # A mound over the poppers' nest, so that their dens stay closed pockets in the rock.
    local_rect(g, 3, 10, 10, 11, 19, 11, 1)
    bottom_room(g, 4, 10, left=True, top=climb_door(7, 1), climb=(7, 1))
    # 3-06 to 3-08: over the hump and down again.
    room(g, 4, 9, right=True, bottom=climb_door(7, 1))
    room(g, 5, 9, left=True, bottom=(8, 11))
    local(g, 5, 9, [(16, 8), (16, 11)], 1)
    bottom_room(g, 5, 10, top=(8, 11), right=True)
    # 3-09 to 3-11, then up through 3-12 past its crowd.
    bottom_room(g, 6, 10, left=True, right=True)
    local_rect(g, 6, 10, 6, 10, 9, 10, 1)
    bottom_room(g, 7, 10, left=True, right=True)
    local(g, 7, 10, [(10, 11), (15, 11), (16, 10), (16, 11), (17, 11)], 1)
    bottom_room(g, 8, 10, left=True, top=climb_door(7, 1), climb=(7, 1))
    room(g, 8, 9, top=climb_door(12, -1), bottom=climb_door(7, 1), climb=(12, -1))
    # 3-13 to 3-18: across, and up three rooms.
    room(g, 8, 8, right=True, bottom=climb_door(12, -1))
    room(g, 9, 8, left=True, top=climb_door(7, 1), climb=(7, 1))
    room(g, 9, 7, top=climb_door(7, 1), bottom=climb_door(7, 1), climb=(7, 1))
    room(g, 9, 6, top=climb_door(7, 1), bottom=climb_door(7, 1), climb=(7, 1))
    room(g, 9, 5, right=True, bottom=climb_door(7, 1))
    room(g, 10, 5, left=True, top=climb_door(11, 1), climb=(11, 1))
    # 3-19 and 3-20: one tall gallery of shelves; 3-21 climbs beside it.
    room(g, 10, 4, right=True, top=(1, 9), bottom=climb_door(11, 1))
    for r in (1, 3, 5, 7, 9, 11):
        local(g, 10, 4, [(3, r), (4, r), (8, r), (9, r)], 1)
    room(g, 10, 3, right=True, bottom=(1, 9))
    for r in (4, 6, 8, 10, 12, 14):
        local(g, 10, 3, [(3, r), (4, r), (8, r), (9, r)], 1)
    room(g, 11, 4, left=True, top=climb_door(5, 1), climb=(5, 1))
    room(g, 11, 3, left=True, bottom=climb_door(5, 1), top=climb_door(12, -1),
         climb=(12, -1))
    room(g, 11, 2, bottom=climb_door(12, -1), top=climb_door(12, -1), climb=(12, -1))
    local(g, 11, 2, [(7, 14), (13, 14)], 0)
    # 3-24 to 3-27: a step up to the high road, and along it to the gate.
    high_road = (7, 10)
    room(g, 11, 1, right=True, bottom=climb_door(12, -1), door=high_road)
    local_rect(g, 11, 1, 17, 11, 18, 13, 1)
    local_rect(g, 11, 1, 16, 12, 16, 13, 1)
    local(g, 11, 1, [(15, 13)], 1)
    for bx in (12, 13, 14):
        room(g, bx, 1, left=True, right=bx < 14, door=high_road)
        local_rect(g, bx, 1, 1, 11, 18, 13, 1)
    local_rect(g, 12, 1, 8, 7, 9, 7, 1)
    local_rect(g, 13, 1, 13, 7, 15, 7, 1)
    return g


STAGE3_NUMBERED = {
    1: (0, 10), 2: (1, 10), 3: (2, 10), 4: (3, 10), 5: (4, 10), 6: (4, 9), 7: (5, 9),
    8: (5, 10), 9: (6, 10), 10: (7, 10), 11: (8, 10), 12: (8, 9), 13: (8, 8), 14: (9, 8),
    15: (9, 7), 16: (9, 6), 17: (9, 5), 18: (10, 5), 19: (10, 4), 20: (10, 3), 21: (11, 4),
    22: (11, 3), 23: (11, 2), 24: (11, 1), 25: (12, 1), 26: (13, 1), 27: (14, 1),
}


# ----------------------------------------------------------------------------------------


def option(name, default):
    return sys.argv[sys.argv.index(name) + 1] if name in sys.argv else default


def solid_blocks(numbered, blocks_wide, blocks_high, also_drawn=()):
    return {(bx, by) for bx in range(blocks_wide) for by in range(blocks_high)
            if (bx, by) not in numbered and (bx, by) not in also_drawn}


def main():
    showing = '--show' in sys.argv
    build = option('--build', os.path.join(ROOT, 'build'))
    dens = enemy_dens(build)
    # The solid blocks of stages 2 and 3 are one file: it keeps every den that lies in any.
    rock = {2: solid_blocks(set(STAGE2_BLOCKS.values()), 7, 5),
            3: solid_blocks(set(STAGE3_NUMBERED.values()), 15, 11,
                            {(0, by) for by in range(10)})}
    for stage, blocks in rock.items():
        ROCK_DENS.update((c % BW, r % BH) for c, r in dens[stage] if (c // BW, r // BH) in blocks)

    files = {}
    problems = []
    files['s1.txt'] = title().block(0, 0)
    for name, g in arenas().items():
        files[name] = g.block(0, 0)
    files['sora.txt'] = sky()
    files['jimen.txt'] = solid_ground()
    files['3.txt'] = shaft()

    g1 = stage1()
    carve(g1, dens[1])
    for bx in range(8):
        files['1-%d.txt' % (bx + 1)] = g1.block(bx, 1)
        if any(any(row) for row in g1.block(bx, 0)):
            problems.append('stage 1: the sky blocks must stay empty')
    g2 = stage2()
    carve(g2, dens[2])
    for name, (bx, by) in STAGE2_BLOCKS.items():
        files[name] = g2.block(bx, by)
    files['2-18.txt'] = solid_ground()
    g3 = stage3()
    carve(g3, dens[3])
    for n, (bx, by) in STAGE3_NUMBERED.items():
        files['3-%02d.txt' % n] = g3.block(bx, by)
    if showing:
        for name, g in (('stage 1', g1), ('stage 2', g2), ('stage 3', g3)):
            print(name)
            show(g)
        for name in ('s1.txt', 'boss1.txt', 'Boss2.txt', 'Boss3.txt', 'Boss4.txt'):
            print(name)
            block = Grid(BW, BH)
            block.cells = files[name]
            show(block)
    for p in problems:
        print(p)
    if problems:
        sys.exit(1)

    with tempfile.TemporaryDirectory() as scratch:
        for name, block in files.items():
            with open(os.path.join(scratch, name), 'w') as out:
                out.write(block_text(block))
        checker = os.path.join(build, 'zelvo_check_levels')
        if subprocess.run([checker, scratch]).returncode != 0:
            sys.exit('the levels fail the check; assets/maps is unchanged')
        for name in sorted(files):
            shutil.copyfile(os.path.join(scratch, name), os.path.join(OUT, name))
    print('wrote %d map files' % len(files))


if __name__ == '__main__':
    main()
