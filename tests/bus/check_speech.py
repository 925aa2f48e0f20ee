#!/usr/bin/python3
"""What Orca speaks of the window, driven by keys.

Usage: check_speech.py PROGRAM LANGUAGE

Runs inside a private D-Bus session on a virtual display (scripts/test-screen-reader sets them
up). Starts the accessibility bus, Orca with settings of its own and speech-dispatcher's dummy
output, every utterance logged to a file, then the program in LANGUAGE (ru or en) with
accessibility on, and checks what Orca says:
- every sentence of a slow keyed run, once each and in order;
- a practice question, the answer's feedback and the final score;
- a save's result;
- a Tab pressed as a full-speed run of a 10 × 10 block ends, within 2 s.
Exits 1 with the differences.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

SLOW_TEXT = "шифрперестановки"
SLOW_KEY = "ГБВА"
PRACTICE_TEXT = "шифр"
# A hundred letters: one block of 10 × 10.
FAST_TEXT = ("перестановочныйшифрсключомзаписываеттекствтаблицупострокам"
             "апотомчитаетеепостолбцамвпорядкеключаокабв")
TAB_LIMIT = 2.0

# How Orca is started: its speech logger gets a file of its own, each utterance on its line
# with the time it was spoken.
ORCA = """
import logging, sys
handler = logging.FileHandler(sys.argv[1])
handler.setFormatter(logging.Formatter("%(created).3f %(message)s"))
logging.getLogger("speech").addHandler(handler)
sys.argv = ["orca", "-u", sys.argv[2], "--replace"]
exec(compile(open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"))
"""

SPEECHD = """AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
LogLevel 0
Timeout 0
"""

WORDS = {
    "ru": {"practice": "Проверь себя", "score": "Проверка: верно", "saved": "Сохранено: ",
           "decrypt": "Расшифровать", "no answer": "это не ответ"},
    "en": {"practice": "Test yourself", "score": "Check: ", "saved": "Saved: ",
           "decrypt": "Decrypt", "no answer": "it is no answer"},
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


class Speech:
    """Orca's utterances, read from its log as they come."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.offset = 0

    def read(self):
        if os.path.exists(self.path):
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                cut = chunk.rfind("\n") + 1
                self.offset += len(chunk[:cut].encode("utf-8"))
                for line in chunk[:cut].splitlines():
                    found = re.match(r"([0-9.]+) SPEECH OUTPUT: '(.*)'( voice=\w+)?$", line)
                    # Orca ends a sentence with a full stop when it has none.
                    if found:
                        self.lines.append((float(found.group(1)), found.group(2).rstrip(".")))
        return self.lines

    def mark(self):
        return len(self.read())

    def since(self, mark):
        return [text for _, text in self.read()[mark:]]

    def wait(self, condition, seconds, what, mark=0):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition(self.since(mark)):
                return True
            time.sleep(0.05)
        fail(f"timed out waiting for {what}; heard {self.since(mark)[-5:]!r}")
        return False

    def quiet(self, seconds=0.7, limit=30):
        """Waits until Orca has said nothing for `seconds`."""
        deadline = time.monotonic() + limit
        count, since = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.mark()
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since > seconds:
                return


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def text_mode(program, language, *arguments, text):
    return subprocess.run([program, *arguments], input=text.encode(), capture_output=True,
                          check=True, env=dict(os.environ, TARVELIN_LANG=language)).stdout.decode()


def once_each(lines):
    once = []
    for line in lines:
        if not once or once[-1] != line:
            once.append(line)
    return once


def find_window(pid):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                for frame in app:
                    if frame is not None and frame.getRoleName() == "frame":
                        return frame
        time.sleep(0.1)
    return None


def controls(window):
    found = {}

    def walk(node):
        role = node.getRoleName()
        found.setdefault((role, node.name), node)
        if role not in ("table", "menu"):
            for index in range(node.childCount):
                child = node.getChildAtIndex(index)
                if child is not None:
                    walk(child)

    walk(window)
    return found


class Window:
    def __init__(self, frame, pid):
        self.frame = frame
        self.pid = pid
        nodes = controls(frame)
        self.sliders = [n for (r, _), n in nodes.items() if r == "slider"]
        self.fields = [n for (r, _), n in nodes.items() if r == "text"]
        self.buttons = {name: n for (r, name), n in nodes.items() if r == "push button"}
        self.grid = next(n for (r, _), n in nodes.items() if r == "table")
        self.encrypt = self.buttons.get("Шифровать") or self.buttons.get("Encrypt")
        self.caption = self.encrypt.name

    def set_up(self, text, key_text, width, height, speed):
        """Fills the fields and sliders as a user would have, the keyboard focus on «Шифровать»;
        the window has the keyboard again after a dialog has closed."""
        focus(self.pid)
        self.fields[0].queryEditableText().setTextContents(text)
        self.fields[1].queryEditableText().setTextContents(key_text)
        for slider, value in zip(self.sliders, (width, height, speed)):
            if value is not None:
                slider.queryValue().currentValue = value
        self.encrypt.queryComponent().grabFocus()

    def busy(self):
        """Whether a run goes on: «Шифровать» then reads «Пауза» or «Продолжить»."""
        return self.encrypt.name != self.caption


def focus(pid):
    """Gives the program's window the keyboard focus: no window manager does."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid),
                            "--name", "."], capture_output=True, text=True).stdout.split()
    for window in found:
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)


def wait_until(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


def check_slow_run(program, language, window, speech):
    expected = once_each(line.rstrip(".") for line in text_mode(
        program, language, "encrypt", "--key", SLOW_KEY, "--steps", text=SLOW_TEXT).splitlines()[:-1])
    window.set_up(SLOW_TEXT, SLOW_KEY, None, None, 1)
    speech.quiet()
    mark = speech.mark()
    started = time.monotonic()
    key("space")
    speech.wait(lambda said: expected[-1] in said, 60, "the slow run's last sentence", mark)
    speech.quiet()
    said = [s for s in speech.since(mark) if s in expected]
    if said == expected:
        print(f"{language}: slow run, {len(expected)} sentences heard once each, in order "
              f"({time.monotonic() - started:.1f} s)", flush=True)
        return
    missing = [s for s in expected if s not in said]
    repeated = sorted({s for s in said if said.count(s) > expected.count(s)})
    fail(f"slow run: {len(said)} heard of {len(expected)} sentences; missing {missing[:3]!r}, "
         f"repeated {repeated[:3]!r}")


def check_practice(language, window, speech):
    window.set_up(PRACTICE_TEXT, "", 2, 2, 60)
    speech.quiet()
    mark = speech.mark()
    key("ctrl+t")
    speech.wait(lambda said: any(WORDS[language]["practice"] in s for s in said), 5,
                "practice turned on", mark)
    window.encrypt.queryComponent().grabFocus()
    speech.quiet()
    mark = speech.mark()
    key("space")
    if not speech.wait(lambda said: any(s.endswith("?") for s in said), 10,
                       "the first practice question", mark):
        return
    question = next(s for s in speech.since(mark) if s.endswith("?"))
    print(f"{language}: asked {question!r}", flush=True)
    # Enter on the cursor's cell: a wrong answer moves the cursor to the right one. A cell that
    # cannot answer (one already read, say) is told as such and leaves the question waiting:
    # «Шаг вперёд» (Alt+→) then plays its step.
    score = WORDS[language]["score"]
    answered = speech.mark()
    for _ in range(40):
        if any(score in s for s in speech.since(mark)):
            break
        tried = speech.mark()
        key("Return")
        time.sleep(0.4)
        if any(WORDS[language]["no answer"] in s for s in speech.since(tried)):
            key("alt+Right")
            time.sleep(0.4)
    said = speech.since(answered)
    feedback = [s for s in said if not s.endswith("?") and len(s) > 20]
    if not feedback:
        fail(f"no feedback heard after an answer: {said[:5]!r}")
    if speech.wait(lambda said: any(score in s for s in said), 10, "the final score", mark):
        print(f"{language}: {next(s for s in speech.since(mark) if score in s)!r}", flush=True)
    key("ctrl+t")
    speech.quiet()


def check_save(language, window, speech):
    """Saves the run in sight as a handout: the menu's first item, a file name, Enter."""
    window.grid.queryComponent().grabFocus()
    speech.quiet()
    key("shift+F10")
    time.sleep(1)
    mark = speech.mark()
    key("Down")
    if not speech.wait(lambda said: any("PDF" in s for s in said), 10, "the grid's menu", mark):
        return
    mark = speech.mark()
    key("Return")
    if not speech.wait(lambda said: any(" dialog" in s for s in said), 20,
                       "the save dialog", mark):
        return
    speech.quiet(0.5)
    mark = speech.mark()
    key("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "20", f"steps-{language}.pdf"], check=True)
    key("Return")
    saved = WORDS[language]["saved"]
    if speech.wait(lambda said: any(s.startswith(saved) for s in said), 20, "a save's result",
                   mark):
        print(f"{language}: {next(s for s in speech.since(mark) if s.startswith(saved))!r}",
              flush=True)


def check_fast_run(language, window, speech):
    window.set_up(FAST_TEXT, "", 10, 10, 60)
    speech.quiet()
    mark = speech.mark()
    key("space")
    wait_until(window.busy, 5)
    if not wait_until(lambda: not window.busy(), 30):
        fail("the full-speed run did not end")
    pressed = time.time()
    key("Tab")
    decrypt = WORDS[language]["decrypt"]
    if not speech.wait(lambda said: any(s.startswith(decrypt) for s in said), 60,
                       "the Tab after a full-speed run", mark):
        return
    spoken = next(t for t, s in speech.read()[mark:] if s.startswith(decrypt))
    sentences = len(speech.since(mark))
    latency = spoken - pressed
    print(f"{language}: full-speed run, {sentences} utterances; Tab spoken after {latency:.2f} s",
          flush=True)
    if latency > TAB_LIMIT:
        fail(f"Tab spoken {latency:.2f} s after it was pressed")


def main():
    program, language = os.path.abspath(sys.argv[1]), sys.argv[2]
    started = time.monotonic()
    home = tempfile.mkdtemp(prefix="tarvelin-speech-")
    for folder in ("run", "config/speech-dispatcher", "orca"):
        os.makedirs(os.path.join(home, folder), mode=0o700)
    with open(os.path.join(home, "config/speech-dispatcher/speechd.conf"), "w") as conf:
        conf.write(SPEECHD)
    os.environ.update(HOME=home, XDG_RUNTIME_DIR=os.path.join(home, "run"),
                      XDG_CONFIG_HOME=os.path.join(home, "config"),
                      XDG_DATA_HOME=os.path.join(home, "data"),
                      XDG_CACHE_HOME=os.path.join(home, "cache"))
    log = os.path.join(home, "speech.log")
    processes = [subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])]
    try:
        time.sleep(0.5)
        processes.append(subprocess.Popen(
            [sys.executable, "-c", ORCA, log, os.path.join(home, "orca")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        speech = Speech(log)
        if not speech.wait(lambda said: bool(said), 30, "Orca to start"):
            return 1
        env = dict(os.environ, TARVELIN_LANG=language, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1")
        app = subprocess.Popen([program], env=env)
        processes.append(app)
        frame = find_window(app.pid)
        if frame is None:
            fail("the window never came on the bus")
            return 1
        focus(app.pid)
        window = Window(frame, app.pid)
        speech.quiet()
        check_slow_run(program, language, window, speech)
        check_practice(language, window, speech)
        check_save(language, window, speech)
        check_fast_run(language, window, speech)
    finally:
        for process in reversed(processes):
            process.kill()
            process.wait()
        if os.environ.get("TARVELIN_SPEECH_LOG"):
            shutil.copy(log, os.environ["TARVELIN_SPEECH_LOG"])
        shutil.rmtree(home, ignore_errors=True)
    print(f"{language}: {time.monotonic() - started:.1f} s, "
          f"{'failed' if failures else 'passed'}", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
