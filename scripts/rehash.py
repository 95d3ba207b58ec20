#!/usr/bin/env python3
"""Records a committed replay's hashes anew, keeping its comments and events.

usage: scripts/rehash.py REPLAY FRAMES

Plays REPLAY's input for FRAMES frames (its last event, or past it) with a fresh save
folder, records the run, and puts the recording's #pack and #hash lines in place of
REPLAY's own. Run it from the source folder with the default build made; it needs no
display. Afterwards check that the replay still reaches what its test expects.
"""
import os
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__.strip().split('\n\n')[1])
    replay, frames = sys.argv[1], sys.argv[2]
    env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy')
    with tempfile.TemporaryDirectory(prefix='rehash-') as d:
        out = os.path.join(d, 'run.txt')
        r = subprocess.run(['build/bin/vantor', '--headless', '--frames', frames,
                            '--save-dir', os.path.join(d, 'save'), '--input', replay,
                            '--record', out], env=env, capture_output=True, text=True)
        if r.returncode != 0 or not os.path.exists(out):
            raise SystemExit('rehash.py: the run failed: ' + r.stderr.strip())
        recorded = open(out).read().splitlines()
    pack = [l for l in recorded if l.startswith('#pack ')]
    hashes = [l for l in recorded if l.startswith('#hash ')]
    lines, placed = [], False
    for line in open(replay).read().splitlines():
        if line.startswith('#pack '):
            lines += pack
        elif line.startswith('#hash '):
            if not placed:
                lines += hashes
                placed = True
        else:
            lines.append(line)
    if not placed:
        lines += hashes
    open(replay, 'w').write('\n'.join(lines) + '\n')
    print('%s: %d hashes' % (replay, len(hashes)))


if __name__ == '__main__':
    main()
