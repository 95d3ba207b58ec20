#!/usr/bin/env python3
"""Takes the pictures of docs/screens/: every screen around play, as a player sees it.

usage: scripts/screens.py [--small-only | --large-only] [NAME ...]

Each picture is taken twice: NAME.png, the 1280 x 720 design area from a headless run
(--screenshot), and NAME_small.png, a 640 x 360 window as the X server shows it, from a
windowed run on the display in $DISPLAY (an Xvfb of at least 1280 x 800 will do; four
windows play at once, side by side). Runs from the source folder with the default build
made. Each screen is reached by a replay of the tests or by a few presses from a fresh
save (or one of content/saves/), at a fixed frame, so the pictures come out the same.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

OUT = 'docs/screens'
PROGRAM = 'build/bin/vantor'


def taps(*steps):
    """Events from (frame, button) pairs: each a press of two frames."""
    lines = []
    for frame, button in steps:
        lines += [f'{frame} pad {button} down', f'{frame + 2} pad {button} up']
    return '\n'.join(lines) + '\n'


TITLE = [(100, 'ok')]                       # leave the attract demo
FILES = TITLE + [(110, 'ok')]               # GAME START
OPTIONS = TITLE + [(110, 'down'), (120, 'ok')]
NEW_GAME_A = FILES + [(120, 'ok'), (130, 'ok'), (140, 'ok')]  # file A, its card, NEW GAME
CONTINUE_A = FILES + [(120, 'ok'), (130, 'ok')]  # file A of a save that has played it

# name: (events or a replay, frame, save folder or None, extra options)
SHOTS = {
    'logo': (taps(), 20, None, []),
    'attract_demo': (taps(), 80, None, []),
    'title_menu': (taps(*TITLE), 108, None, []),
    'title_exit_dialog': ('100 pad ok down\n102 pad ok up\n110 key Escape down\n'
                          '111 key Escape up\n', 118, None, []),
    'title_files': (taps(*FILES), 118, None, []),
    'title_file_a_card': (taps(*FILES, (120, 'ok')), 128, None, []),
    'title_file_b_card': (taps(*FILES, (120, 'down'), (130, 'ok')), 138, None, []),
    'title_new_or_continue': (taps(*FILES, (120, 'ok'), (130, 'ok')), 138, None, []),
    'title_new_game_card': (taps(*FILES, (120, 'ok'), (130, 'up'), (140, 'ok')), 148,
                            'content/saves/fortress', []),
    'options': (taps(*OPTIONS), 128, None, []),
    'controls_keyboard': (taps(*OPTIONS, (130, 'up'), (140, 'ok')), 148, None, []),
    'controls_controller': (taps(*OPTIONS, (130, 'up'), (140, 'ok'), (150, 'right')), 158,
                            None, []),
    'key_config': (taps(*OPTIONS, (130, 'up'), (140, 'up'), (150, 'ok')), 170, None,
                   ['--pad', 'show']),
    'stage_select': (taps(*NEW_GAME_A), 160, None, []),
    'boss_intro': (taps(*NEW_GAME_A, (160, 'left'), (170, 'ok')), 200, None, []),
    'fortress_map1': (taps(*CONTINUE_A, (140, 'ok')), 160, 'content/saves/fortress', []),
    'fortress_map2': (taps(*CONTINUE_A, (140, 'ok')), 160, 'content/saves/fortress2', []),
    'play': (taps(), 120, None, ['--warp', '0']),
    'play_pad': (taps(), 120, None, ['--warp', '0', '--pad', 'show']),
    'weapon_menu': (taps((200, 'menu')), 240, None, ['--warp', '0']),
    'menu': (taps((200, 'option')), 210, None, ['--warp', '0']),
    'weapon_get': ('tests/e2e/stage0_boss_replay.txt', 660, None, []),
    'weapon_get_second': ('tests/e2e/stages/boss5.txt', 860, None, []),
    'continue': ('tests/e2e/stage_flow_replay.txt', 450, None, []),
    'game_over': ('tests/e2e/stage_flow_replay.txt', 1500, None, []),
    'rush_gate': ('tests/e2e/rush/first_boss.txt', 415, None, []),
    'rush_round': ('tests/e2e/rush/lap.txt', 456, None, []),
    'rush_result': ('tests/e2e/rush/lap.txt', 3890, None, []),
    'ending_keep': ('tests/e2e/fortress/stage11.txt', 1960, None, []),
    'ending_keep_last': ('tests/e2e/fortress/stage11.txt', 2130, None, []),
    'final_ending': ('tests/e2e/fortress/stage15_ending.txt', 1200, None, []),
    'final_ending2': ('tests/e2e/fortress/stage15_ending.txt', 1400, None, []),
    'final_ending_card': ('tests/e2e/fortress/stage15_ending.txt', 1690, None, []),
}

ENV = dict(os.environ, SDL_AUDIODRIVER='dummy')


def prepare(name, work):
    events, frame, save, extra = SHOTS[name]
    script = events if os.path.exists(events) else os.path.join(work, name + '.txt')
    if script != events:
        with open(script, 'w') as f:
            f.write(events)
    saves = os.path.join(work, name + '-save')
    os.makedirs(saves)
    if save:
        shutil.copy(os.path.join(save, 'scratchpad'), saves)
    args = [PROGRAM, '--seed', '1', '--save-dir', saves, '--input', script] + extra
    return frame, args


def large(name, work):
    frame, args = prepare(name, work)
    env = dict(ENV, SDL_VIDEODRIVER='dummy')
    subprocess.run(args + ['--headless', '--frames', str(frame), '--screenshot',
                           f'{OUT}/{name}.png@{frame}'], env=env, check=True,
                   capture_output=True)


def small(names, work):
    """Up to four windows at once, each captured when its run dumps the frame's state."""
    slots = [(0, 0), (640, 0), (0, 400), (640, 400)]
    pending = sorted(names, key=lambda n: SHOTS[n][1])  # runs of a like length together
    while pending:
        batch, pending = pending[:4], pending[4:]
        runs = []
        for (x, y), name in zip(slots, batch):
            frame, args = prepare(name, work)
            config = os.path.join(work, name + '-config', 'vantor')
            os.makedirs(config)
            with open(os.path.join(config, 'settings.cfg'), 'w') as f:
                f.write(f'window-size = 640x360\nwindow-position = {x},{y}\n')
            mark = os.path.join(work, name + '.json')
            env = dict(ENV, XDG_CONFIG_HOME=os.path.dirname(config))
            # The windows share the display, and only one can hold the focus.
            p = subprocess.Popen(args + ['--frames', str(frame + 80), '--no-pause-on-focus-loss',
                                         '--dump-state', f'{mark}@{frame}'], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            runs.append((name, p, mark))
        waiting = list(runs)
        while waiting:
            for run in list(waiting):
                name, p, mark = run
                if not os.path.exists(mark) and p.poll() is None:
                    continue
                waiting.remove(run)
                time.sleep(0.3)
                win = subprocess.run(['xdotool', 'search', '--pid', str(p.pid)],
                                     capture_output=True, text=True).stdout.split()
                if win:
                    subprocess.run(['import', '-window', win[-1], f'{OUT}/{name}_small.png'],
                                   check=True)
                else:
                    print(f'screens.py: no window for {name}', file=sys.stderr)
            time.sleep(0.05)
        for _, p, _ in runs:
            p.wait()


def main():
    args = sys.argv[1:]
    which = [a for a in args if not a.startswith('--')] or list(SHOTS)
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix='screens-') as work:
        # Each half plays from saves of its own: a run must not find the other's save.
        if '--small-only' not in args:
            os.makedirs(os.path.join(work, 'large'))
            for name in which:
                large(name, os.path.join(work, 'large'))
        if '--large-only' not in args:
            os.makedirs(os.path.join(work, 'small'))
            small(which, os.path.join(work, 'small'))


if __name__ == '__main__':
    main()
