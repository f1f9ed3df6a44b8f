"""Reads a sanitizer build's standard error; exits 1 when it holds a finding of ours.

Every AddressSanitizer and UndefinedBehaviorSanitizer error counts, wherever it happened. A leak
counts when a frame of its stack is resolved to a function in one of our source files: the
window's libraries (SDL's D-Bus connection, Mesa's software driver) keep a few allocations until
the process ends, and the driver is unloaded by then, so a suppression could not name it. Its
frames are bare addresses, which the report may even place in another module that now lies
where the driver was; our code is built with debug information, so a frame of ours always
resolves to its source.

    python3 sanitizer_findings.py SOURCE_DIR STDERR_FILE
"""
import os
import re
import sys


def main(source_dir, path):
    text = open(path, errors="replace").read()
    if "ERROR: AddressSanitizer" in text or "runtime error:" in text or "ERROR: UndefinedBehaviorSanitizer" in text:
        return 1
    ours = os.path.realpath(source_dir) + "/"
    leaks = re.split(r"\n(?=(?:Direct|Indirect) leak of )", text)
    others = 0
    for leak in leaks[1:]:
        resolved = [line for line in leak.splitlines() if re.match(r"\s+#\d+ 0x[0-9a-f]+ in ", line)]
        if any(ours in frame for frame in resolved):
            return 1
        others += 1
    if others:
        print(f"sanitizer_findings: {others} leaked allocations of the window's libraries, none of ours")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
