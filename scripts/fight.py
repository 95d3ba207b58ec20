#!/usr/bin/env python3
"""Plays a boss fight into a replay's input, for re-making a committed replay after the boss
or its room changed.

usage: scripts/fight.py REPLAY FROM_FRAME BOSS_CLASS OUT [--warp STAGE:MAP]
                        [--end-states 50,120] [--threads 4]

Keeps REPLAY's settings and its events before FROM_FRAME (the walk to the boss room), then
plays on from there with the buster alone: the shot key on a fixed beat, a turn towards the
boss when it is behind the player, and dodges. It commits eight frames at a time and runs
the game 40 frames ahead; where that look-ahead shows the player hurt, it tries jumps and
walks at the frames before the hit and keeps the one that avoids it (or, failing that, puts
it off longest), else takes the hit. It stops at the first frame in one of the end states
(default 50, the stage select) and writes OUT: the settings and the events up to 30 frames
past that frame, every key let go from that frame on. Give OUT its comment header and record its hashes with the notes' rerecord
script. Run it from the source folder with the default build made; it needs no display.
"""
import argparse
import json
import os
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

GAME = os.path.abspath('build/bin/vantor')
ENV = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
KEYS = ('left', 'right', 'jump', 'shot')
LOOK_AHEAD = 40
COMMIT = 8
FIRE_BEAT, FIRE_HELD = 8, 3
PLAYER_X, PLAYER_Y, PLAYER_ENERGY = 4, 5, 33
VAR_FACING, VAR_JUMP_STATE = 27, 36
CONTINUE_STATE = 210
FIGHT_STATES = (100, 110)


class Fight:
    def __init__(self, replay, start, boss_class, warp, work):
        self.header, self.prefix, self.prefix_held = [], [], set()
        for line in open(replay).read().splitlines():
            if line.startswith(('#setting', '#seed', '#vantor-input')):
                if warp and line.startswith('#setting warp'):
                    line = '#setting warp ' + warp
                self.header.append(line)
            elif line and not line.startswith('#') and int(line.split()[0]) < start:
                self.prefix.append(line)
                w = line.split()
                if w[1] == 'pad':
                    (self.prefix_held.add if w[3] == 'down' else self.prefix_held.discard)(w[2])
        self.start, self.boss_class, self.work = start, boss_class, work
        self.plan = {}  # frame -> the keys held on it, where it differs from the fire beat

    @staticmethod
    def beat(frame):
        return {'shot'} if frame % FIRE_BEAT < FIRE_HELD else set()

    def script(self, plan, upto):
        out = self.header + self.prefix
        prev = set(self.prefix_held)
        for f in range(self.start, upto + 1):
            cur = set(plan.get(f, self.beat(f)))
            out += ['%d pad %s down' % (f, k) for k in KEYS if k in cur and k not in prev]
            out += ['%d pad %s up' % (f, k) for k in KEYS if k in prev and k not in cur]
            prev = cur | (prev - set(KEYS))
        return out

    def run(self, plan, frm, upto, tag):
        """The states of every second frame from `frm` to `upto` under `plan`."""
        d = os.path.join(self.work, tag)
        os.makedirs(d, exist_ok=True)
        path = os.path.join(d, 'in.txt')
        open(path, 'w').write('\n'.join(self.script(plan, upto)) + '\n')
        frames = range(frm, upto + 1, 2)
        args = [GAME, '--headless', '--save-dir', os.path.join(d, 'save'), '--frames', str(upto),
                '--input', path]
        for f in frames:
            args += ['--dump-state', '%s/d%d.json@%d' % (d, f, f)]
        subprocess.run(args, env=ENV, capture_output=True)
        states = {}
        for f in frames:
            try:
                j = json.load(open('%s/d%d.json' % (d, f)))
            except (OSError, ValueError):
                continue
            p = j['player']
            boss = [o for o in j['objects'] if o['damageClass'] == self.boss_class]
            states[f] = dict(state=j['gameState'], map=j['mapNo'], x=p[PLAYER_X], y=p[PLAYER_Y],
                             energy=p[PLAYER_ENERGY], facing=j['scriptVars'][VAR_FACING],
                             jumping=j['scriptVars'][VAR_JUMP_STATE],
                             boss=(boss[0]['x'], boss[0]['energy']) if boss else None)
        shutil.rmtree(d, ignore_errors=True)
        return states


def first_hit(states, frm):
    """The first frame from `frm` on where the player has lost energy, or None."""
    energy = states[frm]['energy']
    for f in sorted(k for k in states if k >= frm):
        if states[f]['energy'] < energy or states[f]['state'] == CONTINUE_STATE:
            return f
        energy = states[f]['energy']
    return None


def dodges(d):
    """Jumps (short and full, straight or with a step) and walks that start at frame d."""
    out = []
    for held in (10, 3):
        for side, steps in ((None, 0), ('left', 8), ('right', 8), ('left', 16), ('right', 16)):
            keys = {f: {'jump'} for f in range(d, d + held)}
            for f in range(d, d + steps):
                keys.setdefault(f, set()).add(side)
            out.append(keys)
    for side in ('left', 'right'):
        for steps in (8, 16, 28):
            out.append({f: {side} for f in range(d, d + steps)})
    return out


def search(fight, pool, now, hit, here):
    """A plan that puts the hit at frame `hit` off, or None."""
    horizon = hit + 30

    def judge(plan):
        states = fight.run(plan, now, horizon, 'try%d_%d' % (now, id(plan)))
        if now not in states or horizon not in states:
            return None
        last = states[horizon]
        inside = 0 <= last['x'] <= 236 and last['map'] == here
        later = first_hit(states, now)
        boss = last['boss'][1] if last['boss'] else 0
        return (later or 10 ** 6) if inside else 0, -boss, later, plan

    best = None
    for d in range(hit - 2, max(now, hit - 26) - 1, -4):
        plans = []
        for keys in dodges(d):
            plan = dict(fight.plan)
            for f, ks in keys.items():
                plan[f] = frozenset(fight.beat(f) | ks)
            plans.append(plan)
        results = sorted((r for r in pool.map(judge, plans) if r and r[0] > 0),
                         key=lambda r: r[:2], reverse=True)
        if results and results[0][2] is None:
            return results[0][3]
        if results and results[0][2] > hit + 8 and best is None:
            best = results[0][3]
    return best


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    ap.add_argument('replay')
    ap.add_argument('start', type=int)
    ap.add_argument('boss_class', type=int)
    ap.add_argument('out')
    ap.add_argument('--warp')
    ap.add_argument('--end-states', default='50')
    ap.add_argument('--threads', type=int, default=4)
    a = ap.parse_args()
    ends = [int(s) for s in a.end_states.split(',')]
    work = tempfile.mkdtemp(prefix='fight-')
    fight = Fight(a.replay, a.start, a.boss_class, a.warp, work)
    pool = ThreadPoolExecutor(a.threads)
    now = a.start
    try:
        while True:
            states = fight.run(fight.plan, now, now + LOOK_AHEAD, 'ahead')
            here = states.get(now)
            if here is None:
                raise SystemExit('fight.py: the game left no state at frame %d' % now)
            done = [f for f in sorted(states) if states[f]['state'] in ends]
            if done:
                # Every key let go on the end state's first frame: the shot key is OK on the
                # screens after a fight, and the beat would choose there.
                for f in range(done[0], done[0] + 31):
                    fight.plan[f] = set()
                # A release of a key not held changes nothing; it carries the run on.
                last = '%d pad shot up' % (done[0] + 30)
                out = fight.script(fight.plan, done[0] + 30) + [last]
                open(a.out, 'w').write('\n'.join(out) + '\n')
                print('end state at frame %d; %s written' % (done[0], a.out))
                return
            hit = first_hit(states, now)
            if hit and hit > now and here['boss'] and here['state'] in FIGHT_STATES:
                plan = search(fight, pool, now, hit, here['map'])
                if plan:
                    fight.plan = plan
                    print('%d: dodged the hit at %d' % (now, hit), flush=True)
                    continue
                print('%d: took the hit at %d' % (now, hit), flush=True)
            for f in range(now, now + COMMIT):
                fight.plan.setdefault(f, frozenset(fight.beat(f)))
            turn = now + COMMIT
            if here['boss'] and here['state'] == 110 and here['jumping'] == 0:
                towards = 1 if here['boss'][0] > here['x'] + 8 else 0
                if towards != here['facing'] and turn not in fight.plan:
                    fight.plan[turn] = frozenset(fight.beat(turn) |
                                                 {'right' if towards else 'left'})
            now += COMMIT
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
