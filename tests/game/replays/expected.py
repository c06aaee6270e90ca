#!/usr/bin/env python3
"""Writes the golden replays: the game's rules worked step by step from their written description,
independently of the C++ code, with the C library's generator (glibc's rand) rebuilt here.

Each file holds a seed and a list of inputs; after each input, the board as text and the status line.
The C++ test plays the same inputs through the real rules and compares every picture.
Run: tests/game/replays/expected.py  (rewrites the *.replay files beside it)
"""
import os

SIZE = 16
EMPTY, TRAIL, TARGET, SPENT, AVATAR = 0, 1, 2, 3, 4
PICTURE = {EMPTY: '.', TRAIL: '#', TARGET: 'T', SPENT: 'X', AVATAR: 'A'}
TITLE, READY, PLAYING, GAMEOVER = 'title', 'ready', 'playing', 'gameover'
LEFT, UP, RIGHT, DOWN, SPACE = 0x25, 0x26, 0x27, 0x28, 0x20
KEY_E, KEY_S, KEY_D, KEY_F = 0x45, 0x53, 0x44, 0x46

BANNER = [
    "0000000000000000", "1010111011101100", "1010101010101010", "1010101011001010",
    "0100111010101010", "0000000000000000", "1110110011101000", "0100101010001000",
    "0100101011001000", "1110110011101110", "0000000000000000", "0000000000000000",
    "0000000000002020", "0000000000002220", "0000000000002220", "0000000000000000",
]


class GlibcRand:
    """rand() of glibc: the additive feedback generator with 31 words of state."""

    def __init__(self, seed):
        seed = seed or 1
        r = [seed]
        for i in range(1, 31):
            hi, lo = r[i - 1] // 127773, r[i - 1] % 127773
            word = 16807 * lo - 2836 * hi
            if word < 0:
                word += 2147483647
            r.append(word)
        for i in range(31, 34):
            r.append(r[i - 31])
        for i in range(34, 344):
            r.append((r[i - 31] + r[i - 3]) & 0xFFFFFFFF)
        self.r = r

    def __call__(self):
        r = self.r
        value = (r[-31] + r[-3]) & 0xFFFFFFFF
        r.append(value)
        del r[0]
        return value >> 1

    def below(self, n):
        return self() % n


class Board:
    def __init__(self):
        self.cells = [[EMPTY] * SIZE for _ in range(SIZE)]  # cells[x][y]
        self.registry = []  # live targets, in registry order

    def set(self, x, y, kind):
        if self.cells[x][y] == TARGET:
            # The last entry moves into the freed place.
            k = self.registry.index((x, y))
            last = self.registry.pop()
            if k < len(self.registry):
                self.registry[k] = last
        if kind == TARGET:
            self.registry.append((x, y))
        self.cells[x][y] = kind

    def fill(self, kind):
        for x in range(SIZE):
            for y in range(SIZE):
                self.set(x, y, kind)

    def replace(self, old, new):
        for x in range(SIZE):
            for y in range(SIZE):
                if self.cells[x][y] == old:
                    self.set(x, y, new)

    def deal(self, rand, ax, ay):
        columns, rows = list(range(SIZE)), list(range(SIZE))
        for i in range(SIZE):
            r = rand.below(SIZE)
            columns[i], columns[r] = columns[r], columns[i]
            r = rand.below(SIZE)
            rows[i], rows[r] = rows[r], rows[i]
        for i in range(SIZE):
            if columns[i] == ax and rows[i] == ay:
                k = (i + 1 + rand.below(SIZE - 1)) % SIZE
                columns[i], columns[k] = columns[k], columns[i]
                break
        for i in range(SIZE):
            self.set(columns[i], rows[i], TARGET)

    def picture(self):
        return [''.join(PICTURE[self.cells[x][y]] for x in range(SIZE)) for y in range(SIZE)]


class Game:
    def __init__(self, seed):
        self.rand = GlibcRand(seed)
        self.board = Board()
        self.x = self.y = self.dx = self.dy = self.score = self.high = 0
        self.state = None
        self.status = ''
        self.deals_used_up = 0
        self.game_overs = 0
        self.enter(TITLE)

    def enter(self, state):
        # Leaving the old state: only a run has something to stop, and the title plays a sound.
        self.state = state
        if state == TITLE:
            for y, row in enumerate(BANNER):
                for x, c in enumerate(row):
                    self.board.set(x, y, {'0': EMPTY, '1': TARGET, '2': TRAIL}[c])
            self.status = 'H e l l o !'
        elif state == READY:
            self.board.fill(EMPTY)
            self.x = self.rand.below(SIZE)
            self.y = self.rand.below(SIZE)
            self.dx = self.dy = self.score = 0
            self.board.set(self.x, self.y, AVATAR)
            self.board.deal(self.rand, self.x, self.y)
            self.status = 'Ready.'
        elif state == PLAYING:
            self.board.set(self.x, self.y, TRAIL)
            self.status = 'Started.'
        elif state == GAMEOVER:
            self.high = max(self.high, self.score)
            self.board.set(self.x, self.y, AVATAR)
            self.status = f'Gameover.    Score : {self.score}    High : {self.high}'
            self.game_overs += 1

    def steer(self, key):
        steps = {LEFT: (-1, 0), KEY_S: (-1, 0), RIGHT: (1, 0), KEY_F: (1, 0),
                 UP: (0, -1), KEY_E: (0, -1), DOWN: (0, 1), KEY_D: (0, 1)}
        if key in steps:
            self.dx, self.dy = steps[key]

    def key(self, key):
        if self.state == READY:
            self.steer(key)
            if self.dx or self.dy:
                self.enter(PLAYING)
                return
        elif self.state == PLAYING:
            self.steer(key)
            return
        if self.state in (TITLE, READY, GAMEOVER) and key in (SPACE, 0x0D):
            self.enter(READY)

    def tick(self):
        nx, ny = (self.x + self.dx) % SIZE, (self.y + self.dy) % SIZE
        kind = self.board.cells[nx][ny]
        if kind in (EMPTY, TRAIL):
            self.x, self.y = nx, ny
            self.board.set(nx, ny, TRAIL)
            return
        if kind == SPENT:
            self.enter(GAMEOVER)
            return
        if kind != TARGET:
            return
        self.board.set(nx, ny, SPENT)
        live = len(self.board.registry)
        if live > 0:
            self.x, self.y = self.board.registry[self.rand.below(live)]
        else:
            self.x, self.y = nx, ny
        self.board.set(self.x, self.y, SPENT)
        if not self.board.registry:
            self.board.replace(SPENT, EMPTY)
            self.board.deal(self.rand, self.x, self.y)
            self.deals_used_up += 1
        self.score += 1
        self.status = f'Score : {self.score}'


def chase_key(game, steer_rand):
    """A player heading for the first live target, turning away from a spent cell ahead."""
    tx, ty = game.board.registry[0]
    wanted = []
    if tx != game.x:
        wanted.append(RIGHT if (tx - game.x) % SIZE <= SIZE // 2 else LEFT)
    if ty != game.y:
        wanted.append(DOWN if (ty - game.y) % SIZE <= SIZE // 2 else UP)
    wanted += [LEFT, UP, RIGHT, DOWN]
    steps = {LEFT: (-1, 0), UP: (0, -1), RIGHT: (1, 0), DOWN: (0, 1)}
    for key in wanted:
        dx, dy = steps[key]
        if game.board.cells[(game.x + dx) % SIZE][(game.y + dy) % SIZE] != SPENT:
            # Now and then the player does not look and keeps going.
            return key if steer_rand.below(10) else None
    return None


def play(name, seed, steps, player_seed):
    game = Game(seed)
    player = GlibcRand(player_seed)  # the player's own whims, not the game's generator
    lines = [f'seed {seed}']

    def record(command):
        lines.append(f'> {command}')
        lines.extend(game.board.picture())
        lines.append(f'status {game.status}')

    record('title')
    for _ in range(steps):
        if game.state == PLAYING:
            key = chase_key(game, player)
            if key is not None and (key, game.dx, game.dy) not in ((LEFT, 1, 0), (RIGHT, -1, 0), (UP, 0, 1), (DOWN, 0, -1)):
                game.key(key)
                record(f'key {key:#04x}')
            game.tick()
            record('tick')
        elif game.state == READY:
            key = [LEFT, UP, RIGHT, DOWN, KEY_E, KEY_S, KEY_D, KEY_F][player.below(8)]
            game.key(key)
            record(f'key {key:#04x}')
        else:
            game.key(SPACE)
            record('key 0x20')
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name + '.replay'), 'w') as out:
        out.write('\n'.join(lines) + '\n')
    return game


if __name__ == '__main__':
    for name, seed, steps, player_seed in (('first-deals', 1, 250, 11), ('long-run', 20261216, 600, 5)):
        g = play(name, seed, steps, player_seed)
        print(f'{name}: {g.deals_used_up} deals used up, {g.game_overs} game overs, best {g.high}')
