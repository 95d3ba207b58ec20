#!/usr/bin/env python3
"""Finds the input of a boss-rush lap and writes it as the events of a replay.

The committed lap (tests/e2e/rush/lap.txt) is an open-loop script: a change to a refight
boss, the drops or the weapon menu can leave its events losing a fight, and then recording
its hashes again is not enough. This finds a new route the way the committed one was found:
from the finished game's save through the title and the gate, then for each boss the fight
that keeps the most energy, its drop, an energy tank when the energy runs low, and the exit;
after the eighth, the second round's first fight and the options' TITLE to the title.

Every step is tried by running the game headless from the first frame (the game keeps no
state between runs), so a route takes some minutes. Run it from the repository root after
a build, then put the events under the lap's header and record the hashes anew:

    scripts/rush_route.py --out /tmp/lap-events.txt
    scripts/rehash.py tests/e2e/rush/lap.txt FRAMES   # with the new events
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

GAME = 'build/bin/vantor'
SAVE = 'content/saves/rush/scratchpad'
BOSS_FIGHT, BOSS_DOWN, BEAM_OUT = 110, 145, 140
OPTIONS, CONTINUE, TITLE = 180, 210, 5
FLOOR_Y = 192
EXIT_X = 24
ENERGY_DROPS = (201, 202)
FULL_ENERGY = 28
TANK_BELOW = 15  # leave a room with less than this and a tank is used first
TAP = 13  # a tap this long after the last fires a half charge, just past the boss's blink
CHUNK, LOOK = 20, 40  # frames the fight search decides at once, and how far it looks on

# The title to the gate: GAME START, file A, CONTINUE, the centre cell, right twice on the
# second fortress map and OK; then the walk into the gate and up in it. A press acts on one
# screen only, so the title's second screen takes a press of its own at 144.
ENTRY = [(100, 'ok', 4), (140, 'ok', 3), (144, 'ok', 1), (180, 'ok', 4), (220, 'ok', 4),
         (250, 'right', 3), (260, 'right', 3), (280, 'ok', 4), (400, 'right', 10),
         (420, 'up', 4)]


class Game:
    def __init__(self, jobs):
        self.jobs = jobs
        with open(SAVE, 'rb') as f:
            self.header = '#setting save %s\n' % f.read().hex()
        self.scratch = tempfile.mkdtemp(prefix='vantor-rush-')

    def run(self, events, frames):
        """The state after each of `frames`, as far as the run got."""
        d = tempfile.mkdtemp(dir=self.scratch)
        script = os.path.join(d, 'in.txt')
        with open(script, 'w') as f:
            f.write(self.header)
            for frame, event in sorted(events, key=lambda e: e[0]):
                f.write('%d %s\n' % (frame, event))
        args = [GAME, '--headless', '--seed', '1', '--frames', str(max(frames) + 1),
                '--save-dir', os.path.join(d, 'save'), '--input', script]
        for frame in frames:
            args += ['--dump-state', '%s/%d.json@%d' % (d, frame, frame)]
        env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
        subprocess.run(args, env=env, capture_output=True, check=False)
        out = {}
        for frame in frames:
            path = '%s/%d.json' % (d, frame)
            if os.path.exists(path):
                with open(path) as f:
                    out[frame] = State(json.load(f))
        shutil.rmtree(d)
        return out

    def first(self, events, start, end, test, step=1):
        """The first frame in [start, end) after which `test` holds, and the state there."""
        states = self.run(events, list(range(start, end, step)))
        for frame in sorted(states):
            if test(states[frame]):
                return frame, states[frame]
        return None, None

    def each(self, work, items):
        with ThreadPoolExecutor(self.jobs) as pool:
            return list(pool.map(work, items))


class State:
    def __init__(self, dump):
        self.dump = dump
        player = dump['player']
        self.state, self.map = dump['gameState'], dump['mapNo']
        self.x, self.y, self.energy = player[4], player[5], player[33]
        self.boss_alive = dump['scriptVars'][104]
        self.tanks = dump['tankCount']

    def lost(self):
        return self.energy <= 0 or self.state == CONTINUE


def press(frame, key, hold=3):
    return [(frame, 'pad %s down' % key), (frame + hold, 'pad %s up' % key)]


def taps(start, end, offset):
    events = []
    for t in range(start + offset, end, TAP):
        events += press(t, 'shot')
    return events


def up_to(events, frame):
    """The presses of `events` that start before `frame`, each with its release."""
    kept = []
    for i, (f, e) in enumerate(events):
        if f < frame and e.endswith(' down'):
            release = e[:-len('down')] + 'up'
            kept.append((f, e))
            kept.append(next(x for x in events[i + 1:] if x[1] == release))
    return kept


def moves(t):
    """What the fight search may do in the stretch from frame t: nothing, a jump (short or
    long, soon or late), a step either way, or a jump that carries either way."""
    out = [[]]
    for d in (0, 4, 8, 12, 16):
        out += [press(t + d, 'jump', 6), press(t + d, 'jump', 14)]
    for key in ('left', 'right'):
        out += [press(t, key, 6), press(t, key, 14), press(t, 'jump', 14) + press(t, key, 12)]
    return out


def judge(game, events, t):
    """A score for playing `events` on from frame t: very low for a loss, very high (more
    for more energy, sooner) for the boss's fall, else the energy kept against the boss's."""
    frames = list(range(t, t + CHUNK + LOOK + 1, 4))
    states = game.run(events, frames)
    for frame in frames:
        s = states.get(frame)
        if s is None or s.lost():
            return -1e9 + frame, None
        if s.state == BOSS_DOWN:
            return 1e6 + 100 * s.energy - frame, frame
    near, far = states[t + CHUNK], states[frames[-1]]
    return 10 * near.energy + 5 * far.energy - 3 * far.dump['scriptVars'][38], None


def fight(game, events, start, log):
    """The events of a won fight from the frame the boss has its energy, and the frame it falls."""
    f0, s = game.first(events, start, start + 400, lambda s: s.state == BOSS_FIGHT)
    if f0 is None:
        sys.exit('no boss fight after frame %d' % start)
    log('fight on map %d from frame %d with energy %d' % (s.map, f0, s.energy))
    length = 1200
    for offset in (0, TAP // 2):
        shots = taps(f0, f0 + length, offset)
        chosen = []
        t = f0
        while t < f0 + length:
            options = moves(t)
            scores = game.each(lambda m: judge(game, events + chosen + m + shots, t), options)
            best = max(range(len(options)), key=lambda i: scores[i][0])
            chosen += options[best]
            score, fall = scores[best]
            if score < -1e8:
                break
            if fall is not None:
                fall, _ = game.first(events + chosen + shots, fall - 4, fall + 1,
                                     lambda s: s.state == BOSS_DOWN)
                return events + chosen + up_to(shots, fall), fall
            t += CHUNK
        log('  no win with the shots at offset %d' % offset)
    return None, None


def hold_until(game, events, frame, keys, test, limit=150):
    held = [(frame, 'pad %s down' % k) for k in keys]
    trial = events + held + [(frame + limit, 'pad %s up' % k) for k in keys]
    g, s = game.first(trial, frame, frame + limit, test)
    if g is None:
        return None, None, None
    return events + held + [(g + 1, 'pad %s up' % k) for k in keys], g + 1, s


def use_tank(events, frame):
    """The weapon menu, down to the tank row, OK, and back once the refill has run."""
    e = press(frame, 'menu')
    for i in range(7):
        e += press(frame + 15 + 8 * i, 'down')
    e += press(frame + 75, 'ok') + press(frame + 125, 'back')
    return events + e, frame + 135


def leave(game, events, fall, log, tank=False):
    """From the boss's fall: its energy drop, a tank when needed, and the exit at the left end
    of the floor; the events and the frame the beam-out starts."""
    f, s = game.first(events, fall, fall + 200, lambda s: s.y == FLOOR_Y and s.boss_alive == 0)
    f += 16  # the drops land
    s = game.run(events, [f])[f]
    drop = next((o for o in s.dump['objects']
                 if o['motion'] in ENERGY_DROPS and o['y'] == FLOOR_Y), None)
    if drop and s.energy < FULL_ENERGY:
        key = 'right' if drop['x'] - 8 > s.x else 'left'
        # Walking right from the wall would cross the exit spot: jump over it.
        keys = [key, 'jump'] if key == 'right' and s.x < EXIT_X + 8 else [key]
        energy = s.energy
        e, g, t = hold_until(game, events, f, keys,
                             lambda t: t.energy > energy or t.state == BEAM_OUT)
        if e and t.state != BEAM_OUT:
            log('  drop taken at frame %d' % g)
            events, f = e, g + 2
            f, s = game.first(events, f, f + 100, lambda t: t.y == FLOOR_Y)
    if (tank or s.energy < TANK_BELOW) and s.tanks > 0:
        events, f = use_tank(events, f + 2)
        log('  tank used, back in play at frame %d' % f)
        f, s = game.first(events, f, f + 60, lambda t: t.state == BOSS_DOWN and t.y == FLOOR_Y)
    key = 'right' if s.x < EXIT_X else 'left'
    events, g, _ = hold_until(game, events, f + 1, [key], lambda t: t.state == BEAM_OUT)
    if events is None:
        sys.exit('the exit of map %d was not reached' % s.map)
    return events, g


def to_title(game, events, frame, log):
    """The options' TITLE in the fight, the continue screen with the result, and the title."""
    events = events + press(frame, 'option')
    g, _ = game.first(events, frame, frame + 40, lambda s: s.state == OPTIONS)
    events += press(g + 10, 'up') + press(g + 22, 'ok')
    h, _ = game.first(events, g, g + 60, lambda s: s.state == CONTINUE)
    events += press(h + 40, 'ok')
    k, s = game.first(events, h, h + 100, lambda s: s.state == TITLE)
    log('the title at frame %d, best result %d' % (k, s.dump['records'][1]))
    return events, k


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', required=True, help='where to write the events')
    parser.add_argument('--jobs', type=int, default=6, help='games run at once (default 6)')
    args = parser.parse_args()
    game = Game(args.jobs)

    def log(message):
        print(message, flush=True)

    events = []
    for frame, key, hold in ENTRY:
        events += press(frame, key, hold)
    start = 430
    falls = []  # (events up to the fall, its frame, whether a tank is used on leaving)
    while len(falls) < 8:
        if falls:
            before, fall, tank = falls[-1]
            events, start = leave(game, before, fall, log, tank)
        won, fall = fight(game, events, start, log)
        if won is None:
            if falls and not falls[-1][2]:
                log('  lost: again with a tank before it')
                falls[-1] = falls[-1][:2] + (True,)
                continue
            sys.exit('the fight on from frame %d is lost' % start)
        falls.append((won, fall, False))
    events, start = leave(game, falls[-1][0], falls[-1][1], log)
    f0, _ = game.first(events, start, start + 400, lambda s: s.state == BOSS_FIGHT)
    events, end = to_title(game, events, f0 + 20, log)
    events.append((end + 40, 'pad jump up'))  # carries the run on to its last frame
    with open(args.out, 'w') as f:
        for frame, event in sorted(events, key=lambda e: e[0]):
            f.write('%d %s\n' % (frame, event))
    log('%d frames; falls at %s' % (end + 40, ', '.join(str(x[1]) for x in falls)))
    shutil.rmtree(game.scratch)


if __name__ == '__main__':
    main()
