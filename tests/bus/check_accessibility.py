#!/usr/bin/python3
"""What a screen reader gets of the window, read over the accessibility bus.

Usage: check_accessibility.py PROGRAM LANGUAGE

Starts PROGRAM in LANGUAGE (ru or en) with accessibility on, inside the D-Bus session and on the
display it is given (scripts/test-accessibility sets them up), then walks the window's tree,
checks every control's role, name and description, reads the grid through its table interface,
listens to the sentences of one short keyed encryption and answers a practice question through
a cell's action. Exits 1 with the differences on the first failing part.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TEXT = "шифрперестановки"
KEY = "ГБВА"

# role, name, a part of the description; per language.
CONTROLS = {
    "ru": [
        ("slider", "Ширина матрицы", "от 1 до 10"),
        ("slider", "Высота матрицы", "от 1 до 10"),
        ("slider", "Скорость анимации", "от 1 до 60"),
        ("text", "Исходный текст", ""),
        ("text", "Ключ", "неповторяющиеся символы"),
        ("text", "Зашифрованный текст (криптограмма)", ""),
        ("text", "Ключ криптограммы", ""),
        ("table", "Матрица", "Shift+F10"),
        ("push button", "Шаг назад", "Alt+←"),
        ("push button", "Шаг вперёд", "Alt+→"),
        ("check box", "Проверь себя", "Ctrl+T"),
        ("push button", "Шифровать", ""),
        ("push button", "Расшифровать", ""),
        ("push button", "Выход", ""),
        ("link", "Открыть описание программы", "© 2026"),
        ("image", "Версия 3", ""),
    ],
    "en": [
        ("slider", "Table width", "from 1 to 10"),
        ("slider", "Table height", "from 1 to 10"),
        ("slider", "Animation speed", "from 1 to 60"),
        ("text", "Source text", ""),
        ("text", "Key", "characters"),
        ("text", "Encrypted text (cryptogram)", ""),
        ("text", "Cryptogram's key", ""),
        ("table", "Table", "Shift+F10"),
        ("push button", "Step back", "Alt+←"),
        ("push button", "Step forward", "Alt+→"),
        ("check box", "Test yourself", "Ctrl+T"),
        ("push button", "Encrypt", ""),
        ("push button", "Decrypt", ""),
        ("push button", "Exit", ""),
        ("link", "Open the program's description", "© 2026"),
        ("image", "Version 3", ""),
    ],
}

CELLS = {
    "ru": ("пусто", "строка 1, столбец 1", "столбец 1", "строка 8"),
    "en": ("empty", "row 1, column 1", "column 1", "row 8"),
}
SCORE = {"ru": "верно 1 из 1", "en": "1 of 1 right"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def wait_for(condition, seconds, what):
    """Runs the main loop until condition() holds; False, with a failure, when it never does."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        if condition():
            return True
        context.iteration(False)
        time.sleep(0.01)
    fail("timed out waiting for " + what)
    return False


def application(pid):
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                found.append(app)
                return True
        return False

    return found[0] if wait_for(look, 30, "the program on the bus") else None


def walk(node, into_tables=False):
    yield node
    if node.getRoleName() == "table" and not into_tables:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, into_tables)


def find(nodes, role, name):
    matches = [n for n in nodes if n.getRoleName() == role and n.name == name]
    if len(matches) != 1:
        fail(f"{len(matches)} controls {role!r} named {name!r}")
        return None
    return matches[0]


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() in ("press", "toggle"):
            return action.doAction(index)
    return action.doAction(0)


def expected_sentences(program, language):
    """Every step's sentence of the run, as the text mode tells them, without repeats."""
    out = subprocess.run([program, "encrypt", "--key", KEY, "--steps"], input=TEXT.encode(),
                         capture_output=True, check=True,
                         env=dict(os.environ, TARVELIN_LANG=language)).stdout.decode()
    lines = out.splitlines()[:-1]
    once = []
    for line in lines:
        if not once or once[-1] != line:
            once.append(line)
    return once


def main():
    program, language = sys.argv[1], sys.argv[2]
    env = dict(os.environ, TARVELIN_LANG=language, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="xcb")
    started = time.monotonic()
    process = subprocess.Popen([program], env=env)
    try:
        check(program, language, process.pid)
    finally:
        process.kill()
        process.wait()
    print(f"{language}: {time.monotonic() - started:.1f} s, "
          f"{'failed' if failures else 'passed'}")
    return 1 if failures else 0


def check(program, language, pid):
    app = application(pid)
    if app is None:
        return
    frames = []
    wait_for(lambda: frames.extend(c for c in app if c and c.getRoleName() == "frame")
             or bool(frames), 30, "the window")
    if not frames:
        return
    window = frames[0]
    nodes = list(walk(window))

    # Every control: role, name, description.
    for role, name, described in CONTROLS[language]:
        node = find(nodes, role, name)
        if node is not None and described not in node.description:
            fail(f"{name!r} is described as {node.description!r}, without {described!r}")
    controls = {(role, name): find(nodes, role, name) for role, name, _ in CONTROLS[language]}
    sliders = [controls[(r, n)] for r, n, _ in CONTROLS[language] if r == "slider"]
    for slider in filter(None, sliders):
        value = slider.queryValue()
        if value.minimumValue != 1 or value.maximumValue not in (10, 60):
            fail(f"{slider.name!r} ranges {value.minimumValue}..{value.maximumValue}")

    # The grid: a table of 8 × 8 empty cells at rest.
    empty, first, column, last_row = CELLS[language]
    grid = controls[("table", CONTROLS[language][7][1])]
    if grid is None:
        return
    table = grid.queryTable()
    if (table.nRows, table.nColumns) != (8, 8):
        fail(f"the grid is {table.nRows} × {table.nColumns}")
    cell = table.getAccessibleAt(0, 0)
    if (cell.getRoleName(), cell.name, cell.description) != ("table cell", empty, first):
        fail(f"cell 1, 1 reads {cell.getRoleName()!r} {cell.name!r} {cell.description!r}")
    if table.getColumnDescription(0) != column or table.getRowDescription(7) != last_row:
        fail(f"lines read {table.getColumnDescription(0)!r}, {table.getRowDescription(7)!r}")

    # One keyed run at the slowest speed: each step's sentence announced once, in order, by a
    # notification that shows. Qt's event names the object and not its name, which a listener
    # reads when it can: each of the last few sentences keeps a notification of its own.
    heard = {}

    def listen(event):
        if event.detail1 and event.source.getRoleName() == "notification":
            heard.setdefault("line", []).append(event.source.name)

    pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing")
    fields = [controls[(r, n)] for r, n, _ in CONTROLS[language] if r == "text"]
    fields[0].queryEditableText().setTextContents(TEXT)
    fields[1].queryEditableText().setTextContents(KEY)
    sliders[2].queryValue().currentValue = 1
    sentences = expected_sentences(program, language)
    encrypt = controls[CONTROLS[language][11][:2]]

    def narration():
        return heard.get("line", [])

    settled = []

    def quiet():
        """True once no event has come for half a second."""
        total = sum(len(names) for names in heard.values())
        if not settled or settled[-1][0] != total:
            settled.append((total, time.monotonic()))
        return time.monotonic() - settled[-1][1] > 0.5

    wait_for(quiet, 10, "the fields' events to end")
    heard.clear()
    press(encrypt)
    wait_for(lambda: sentences[-1] in narration(), 60, "the run's sentences")
    told = [name for name in narration() if name in sentences]
    if told != sentences:
        fail(f"{len(told)} sentences heard of {len(sentences)}")
        for index, (want, got) in enumerate(zip(sentences, told)):
            if want != got:
                fail(f"step {index + 1}: heard {got!r}, expected {want!r}")
                break
    else:
        print(f"{language}: {len(sentences)} sentences heard once each, in order")

    # Practice: a question is heard, and a cell's action answers it.
    press(controls[CONTROLS[language][10][:2]])
    before = sum(len(names) for names in heard.values())
    press(encrypt)
    questions = []

    def asked():
        questions.extend(name for names in heard.values() for name in names
                         if name.endswith("?"))
        return bool(questions)

    if wait_for(asked, 30, "a practice question"):
        print(f"{language}: asked {questions[0]!r}")
        table.getAccessibleAt(0, 0).queryAction().doAction(0)
        wait_for(lambda: SCORE[language] in window.name, 10,
                 f"{SCORE[language]!r} in the title, after {before} events")
    pyatspi.Registry.deregisterEventListener(listen, "object:state-changed:showing")


if __name__ == "__main__":
    sys.exit(main())
