"""Runs a command several times and prints its best CPU time (user + system),
its best wall time and its largest peak resident size, as three numbers."""
import resource
import subprocess
import sys
import time


def run_once(command, stdin_bytes):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, input=stdin_bytes, stdout=subprocess.DEVNULL, check=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return cpu, wall, after.ru_maxrss


def main():
    repeats = int(sys.argv[1])
    stdin_bytes = sys.stdin.buffer.read()
    command = sys.argv[2:]
    runs = [run_once(command, stdin_bytes) for _ in range(repeats)]
    # ru_maxrss of the children is the largest of any child so far, in KiB.
    print(min(r[0] for r in runs), min(r[1] for r in runs), max(r[2] for r in runs) / 1024)


main()
