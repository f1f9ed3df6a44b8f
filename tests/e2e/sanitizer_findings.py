"""Reads a sanitizer build's standard error; exits 1 when it holds a finding of ours.

Every AddressSanitizer and UndefinedBehaviorSanitizer error counts, wherever it happened. A leak
counts when a frame of its stack lies in our program, its window module or our sources: the
window's libraries (SDL's D-Bus connection, Mesa's software driver) keep a few allocations until
the process ends, and the driver is unloaded by then, so a suppression could not name it.

    python3 sanitizer_findings.py BUILD_DIR STDERR_FILE
"""
import re
import sys


def main(build_dir, path):
    text = open(path, errors="replace").read()
    if "ERROR: AddressSanitizer" in text or "runtime error:" in text or "ERROR: UndefinedBehaviorSanitizer" in text:
        return 1
    ours = [build_dir, "sweepday", "/app/", "/engine/", "/render/", "/content/"]
    leaks = re.split(r"\n(?=(?:Direct|Indirect) leak of )", text)
    others = 0
    for leak in leaks[1:]:
        frames = [line for line in leak.splitlines() if re.match(r"\s+#\d+ ", line)]
        if any(mark in frame for frame in frames for mark in ours):
            return 1
        others += 1
    if others:
        print(f"sanitizer_findings: {others} leaked allocations of the window's libraries, none of ours")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
