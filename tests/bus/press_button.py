#!/usr/bin/python3
"""Presses a button of a running program through its accessibility action, as a screen reader
would: by its name, wherever it is on the screen.

Usage: press_button.py PID NAME

The program runs with accessibility on, in the D-Bus session this runs in. Exits 1 when the
program is not on the bus or has not one push button of that name.
"""

import sys

from check_accessibility import application, find, press, walk


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    program = application(pid)
    button = find(list(walk(program)), "push button", name) if program else None
    if button is None:
        return 1
    press(button)
    return 0


if __name__ == "__main__":
    sys.exit(main())
