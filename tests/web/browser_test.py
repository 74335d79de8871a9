#!/usr/bin/python3
"""The browser build end to end, in Debian's headless Chromium: the page loads and draws, level 1 is played
with mouse drags, level 2 with touches and level 3 by keyboard; a definition opens; the sound effects are
switched off; the browser is closed and opened again on the same profile, and the progress and the setting
are still there. The home screen is compared with the desktop's picture when one is given.

    browser_test.py SITE_DIR WORK_DIR [--desktop-home PNG]

Prints the figures it measured (bytes before the home screen, time to the first frame, frame times while
dragging) and ends with a "N passed, N failed" line; the exit code is 0 only when every check passed.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, BrowserError, poll  # noqa: E402
from pictures import compare  # noqa: E402

# The page's canvas is 540 x 960 CSS pixels in a window of that size.
WIDTH, HEIGHT = 540, 960
# The home screen must be up before this much has been fetched.
HOME_BUDGET_BYTES = 8 * 1024 * 1024
# The home screen's picture against the desktop's: channels may differ by this much (rounding of blending
# and of text edges between GPUs) ...
PIXEL_TOLERANCE = 8
# ... and this fraction of the pixels may differ by more.
DIFFERING_FRACTION = 0.01


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, what):
        if ok:
            self.passed += 1
            print(f"ok: {what}", flush=True)
        else:
            self.failed += 1
            print(f"FAILED: {what}", flush=True)
        return ok


def serve(site):
    server = subprocess.Popen(
        [sys.executable, os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "serve-web.py"), site,
         "--port", "0", "--quiet"],
        stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    if "http://" not in line:
        server.kill()
        raise SystemExit("browser_test: the web server did not start: " + line)
    return server, line.split("http://", 1)[1].split()[0].rstrip("/")


def status_of(address, path):
    """The server's status for a request path sent exactly as given."""
    import http.client
    host, port = address.split(":")
    connection = http.client.HTTPConnection(host, int(port), timeout=10)
    try:
        connection.putrequest("GET", path, skip_accept_encoding=True)
        connection.endheaders()
        return connection.getresponse().status
    finally:
        connection.close()


def check_server(address, site, checks):
    """The site is served with the types browsers insist on, and nothing outside it is."""
    outside = os.path.join(os.path.dirname(os.path.abspath(site)), "outside-the-site.txt")
    with open(outside, "w") as f:
        f.write("not for the web")
    try:
        refused = [p for p in ("/../outside-the-site.txt", "/%2e%2e/outside-the-site.txt",
                               "/content/../../outside-the-site.txt", "//etc/passwd", "/../../../../etc/passwd")
                   if status_of(address, p) != 404]
        checks.check(not refused, f"nothing outside the site is served (served: {refused})")
    finally:
        os.remove(outside)
    import urllib.request
    with urllib.request.urlopen(f"http://{address}/letterwheel.wasm", timeout=10) as reply:
        reply.read()
        checks.check(reply.headers["Content-Type"] == "application/wasm", "the wasm goes as application/wasm")


class Game:
    """The page's game, asked through its probe and played through the browser's input events."""

    def __init__(self, browser):
        self.b = browser

    def probe(self):
        return json.loads(self.b.evaluate("UTF8ToString(Module._lw_probe())"))

    def where(self, path):
        return json.loads(self.b.evaluate(f"UTF8ToString(Module.ccall('lw_probe_object', 'number', ['string'], [{json.dumps(path)}]))"))

    def wait(self, condition, seconds=30, what="the game"):
        seen = {}

        def check():
            seen["state"] = self.probe()
            return condition(seen["state"])

        return poll(check, seconds, what, lambda: "; last state: " + json.dumps(seen.get("state"))[:600])

    def wait_object(self, path, seconds=30):
        return poll(lambda: self.where(path), seconds, f"{path} to show")

    def click(self, at):
        x, y = at
        self.b.mouse("mouseMoved", x, y, buttons=0)
        self.b.mouse("mousePressed", x, y)
        time.sleep(0.05)
        self.b.mouse("mouseReleased", x, y, buttons=0)

    def tap(self, at):
        self.b.touch("touchStart", [at])
        time.sleep(0.05)
        self.b.touch("touchEnd", [])

    @staticmethod
    def path_of(letters, word):
        """The wheel positions that spell the word, each letter used once."""
        used, path = set(), []
        for letter in word:
            index = next(i for i, l in enumerate(letters) if l == letter and i not in used)
            used.add(index)
            path.append(index)
        return path

    def points(self, state, word):
        centres = state["centres"]
        points = [centres[i] for i in self.path_of(state["letters"], word)]
        # Between letters the finger passes every point on the way, a frame or so apart.
        steps = []
        for a, b in zip(points, points[1:]):
            for k in range(1, 5):
                steps.append((a[0] + (b[0] - a[0]) * k / 4, a[1] + (b[1] - a[1]) * k / 4))
        return points[0], steps

    def drag(self, word, touch=False):
        state = self.probe()
        start, steps = self.points(state, word)
        if touch:
            self.b.touch("touchStart", [start])
        else:
            self.b.mouse("mouseMoved", *start, buttons=0)
            self.b.mouse("mousePressed", *start)
        for x, y in steps:
            time.sleep(1 / 60)
            if touch:
                self.b.touch("touchMove", [(x, y)])
            else:
                self.b.mouse("mouseMoved", x, y)
        time.sleep(0.05)
        if touch:
            self.b.touch("touchEnd", [])
        else:
            self.b.mouse("mouseReleased", *steps[-1], buttons=0)

    def type(self, word):
        for letter in word:
            self.b.key(letter.lower(), code="Key" + letter.upper(), text=letter.lower())
            time.sleep(0.03)
        self.b.key("Enter", code="Enter", text="\r")

    def pass_guides(self, tap):
        """Does what a first-play guide over the wheel asks (the shuffle button, a hint's icon)."""
        for _ in range(3):
            time.sleep(0.8)
            state = self.probe()
            if not state["guideShowing"]:
                return
            target = self.wait(lambda s: s["guide"] or not s["guideShowing"], 10, "a guide's button")
            if target is True:
                return
            tap(target)

    def play_next(self, number, tap):
        """Presses the level-complete popup's play-next button (once it has come in) until the next level shows."""
        for _ in range(5):
            at = self.wait_object("PlayNextButton")
            time.sleep(1.0)
            tap(at)
            try:
                return self.wait(lambda s: s["level"] == number + 1, 3, f"level {number + 1}")
            except BrowserError:
                pass
        raise BrowserError(f"the play-next button did not start level {number + 1}")

    def play_level(self, number, form, tap):
        self.wait(lambda s: s["screen"] == "game" and s["level"] == number and s["letters"].strip(), 20,
                  f"level {number} on the game screen")
        self.pass_guides(tap)
        for _ in range(3):
            unfound = self.probe()["unfound"]
            if not unfound:
                break
            for word in unfound:
                form(word)
                time.sleep(0.7)
        self.wait(lambda s: s["lastCompleted"] >= number, 15, f"level {number} to be completed")


def dictionary_reply(site, word, text):
    """A reply of the online dictionary service for `word`, as files the test's server sends."""
    for form in {word, word.lower()}:
        folder = os.path.join(site, "dictionary", "v4", "word.json", form)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "definitions"), "w") as f:
            json.dump([{"text": text, "partOfSpeech": "noun", "sourceDictionary": "test"}], f)


def run(args, checks):
    profile = os.path.join(args.work, "profile")
    # A copy of the site, so that what the test adds (the site's settings, the dictionary's replies) never
    # reaches the one that is published.
    site = os.path.join(args.work, "site")
    shutil.copytree(args.site, site)
    server, address = serve(site)
    url = f"http://{address}/"
    browser = None
    try:
        check_server(address, site, checks)
        browser = Browser(profile, WIDTH, HEIGHT)
        opened = time.time()
        browser.open(url)
        browser.wait_for("typeof Module !== 'undefined' && Module.lwFirstFrameMs", 60, "the first frame")
        first_frame_ms = browser.evaluate("Module.lwFirstFrameMs")
        fetched = browser.evaluate(
            "performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))"
            ".reduce((n, e) => n + (e.encodedBodySize || 0), 0)")
        print(f"figure: first frame {first_frame_ms:.0f} ms after navigation ({time.time() - opened:.2f} s wall)")
        print(f"figure: {fetched} bytes fetched before the home screen")
        checks.check(fetched <= HOME_BUDGET_BYTES, f"the home screen came after {fetched} bytes (at most {HOME_BUDGET_BYTES})")
        game = Game(browser)
        game.wait(lambda s: s["screen"] == "main", 20, "the home screen")
        time.sleep(1.5)
        home = os.path.join(args.work, "home-browser.png")
        browser.screenshot(home)
        if args.desktop_home:
            differing, total = compare(home, args.desktop_home, PIXEL_TOLERANCE)
            checks.check(differing <= DIFFERING_FRACTION * total,
                         f"the home screen matches the desktop's: {differing} of {total} pixels differ by more than {PIXEL_TOLERANCE}")

        # Level 1 with the mouse.
        game.click(game.wait_object("PlayButton"))
        before = len(browser.evaluate("Module.lwFrameMs"))
        game.play_level(1, game.drag, game.click)
        dragging = browser.evaluate("Module.lwFrameMs")[before:]
        if dragging:
            print(f"figure: frame time while dragging: median {statistics.median(dragging):.2f} ms, "
                  f"95th percentile {sorted(dragging)[int(len(dragging) * 0.95)]:.2f} ms over {len(dragging)} frames")
        checks.check(True, "level 1 finished with mouse drags")
        # The letters' sounds went to Web Audio as buffers, and the context plays.
        audio = browser.evaluate("Module.lwAudio ? [Module.lwAudio.nextBuffer - 1, Module.lwAudio.context.state] : null")
        checks.check(audio and audio[0] > 0 and audio[1] == "running", f"sounds play through Web Audio: {audio}")
        game.play_next(1, game.click)

        # Level 2 with touches.
        game.play_level(2, lambda w: game.drag(w, touch=True), game.tap)
        checks.check(True, "level 2 finished with touches")
        game.play_next(2, game.tap)

        # Level 3 by keyboard (its hint tutorial wants a tap first).
        game.play_level(3, game.type, game.click)
        checks.check(True, "level 3 finished by keyboard")
        game.play_next(3, game.click)

        # A definition: the found-words list of the level in play, once a word is found.
        game.pass_guides(game.click)
        state = game.probe()
        word = state["unfound"][0]
        game.drag(word)
        game.wait(lambda s: word not in s["unfound"], 10, f"{word} to be found")
        time.sleep(1.0)
        game.click(game.wait_object("FoundWordsButton"))
        game.wait(lambda s: s.get("foundWords"), 10, "the found words")
        time.sleep(1.0)  # the popup moves in; where its words are is asked once it is there
        chips = game.probe()["foundWords"]
        game.click(chips[0]["at"])
        definition = game.wait(lambda s: s.get("definition") and "Loading" not in s["definition"] and s["definition"], 20,
                               "the definition")
        checks.check(chips[0]["word"].lower() in definition.lower() and "1." in definition,
                     f"the definition of {chips[0]['word']} opened: {definition[:80]!r}")
        # Closing the definition goes back to the list it was opened from; closing that, to the level.
        browser.key("Escape")
        game.wait(lambda s: not s.get("definition") and s.get("foundWords"), 10, "the found words after the definition")
        time.sleep(0.8)
        browser.key("Escape")
        game.wait(lambda s: not s.get("foundWords"), 10, "the level after the found words")
        time.sleep(0.8)

        # Sound effects off in the settings.
        game.click(game.wait_object("SettingsButton"))
        game.wait(lambda s: s.get("soundSwitch"), 10, "the settings")
        time.sleep(1.0)
        game.click(game.probe()["soundSwitch"]["off"])
        game.wait(lambda s: s.get("effects") is False, 5, "sound effects off")
        browser.key("Escape")
        time.sleep(0.8)
        kept = game.probe()
        # The player switches to another tab: the game saves, and the save goes to IndexedDB before the
        # browser is closed.
        synced = browser.evaluate("Module.lwStorage.synced")
        browser.hide()
        browser.wait_for("document.visibilityState == 'hidden'", 10, "the page to be hidden")
        browser.wait_for(f"Module.lwStorage.synced > {synced} && !Module.lwStorage.busy", 20, "the save in IndexedDB")
        errors = [line for line in browser.console() if line.startswith("exception") or "[error]" in line]
        checks.check(not errors, f"no errors in the page's console: {errors[:3]}")
        browser.close()
        browser = None

        # The same profile again, now with the site's settings naming an online dictionary on its server.
        with open(os.path.join(site, "settings.json"), "w") as f:
            json.dump({"dictionary": {"base_address": f"http://{address}/dictionary", "api_key": "testkey4"}}, f)
        online = "A meaning the test's server sent."
        dictionary_reply(site, word, online)
        browser = Browser(profile, WIDTH, HEIGHT)
        browser.open(url)
        browser.wait_for("typeof Module !== 'undefined' && Module.lwFirstFrameMs", 60, "the first frame again")
        again = Game(browser).wait(lambda s: s["screen"] == "main" and s, 20, "the home screen again")
        checks.check(again["lastCompleted"] == kept["lastCompleted"] == 3,
                     f"progress kept across a browser restart: {again['lastCompleted']} levels (had {kept['lastCompleted']})")
        checks.check(again["coins"] == kept["coins"], f"coins kept: {again['coins']} (had {kept['coins']})")
        checks.check(again.get("effects") is False and again.get("music") is True, "the sound setting kept")

        # A chapter's level list: its tiles read every level file of the chapter, fetched first.
        game = Game(browser)
        time.sleep(1.0)
        game.click(game.wait_object("LevelsButton"))
        game.wait(lambda s: s["screen"] == "pack", 10, "the pack list")
        time.sleep(1.0)
        game.click(game.wait_object("ChapterRow"))
        game.wait(lambda s: s["screen"] == "level", 20, "the level list")
        time.sleep(1.0)
        browser.screenshot(os.path.join(args.work, "levels.png"))
        checks.check(game.where("LevelTile") is not None, "a chapter's level list opened")

        # Back to the packs, whose list the mouse wheel scrolls; then home.
        browser.key("Escape")
        game.wait(lambda s: s["screen"] == "pack", 10, "the pack list again")
        time.sleep(0.8)
        top = game.where("PackRow")
        browser.wheel(WIDTH / 2, HEIGHT / 2, 300)
        time.sleep(1.0)
        moved = game.where("PackRow")
        checks.check(top and moved and moved[1] < top[1] - 50, f"the wheel scrolls the pack list: {top} -> {moved}")
        browser.key("Escape")
        game.wait(lambda s: s["screen"] == "main", 10, "the home screen")
        time.sleep(0.8)

        # The level in play: its found word looked up online, through the browser's fetch.
        game.click(game.wait_object("PlayButton"))
        game.wait(lambda s: s["screen"] == "game" and s["level"] == 4, 20, "level 4 again")
        time.sleep(1.0)
        game.click(game.wait_object("FoundWordsButton"))
        game.wait(lambda s: s.get("foundWords"), 10, "the found words again")
        time.sleep(1.0)
        # The server has a reply for the dragged word only. The letters the level's hint tutorial reveals can
        # complete another word as well, depending on where its taps land, and the list may show that one first.
        chips = game.probe()["foundWords"]
        chip = next((c for c in chips if c["word"].lower() == word.lower()), None)
        if not checks.check(chip is not None,
                            f"{word} is among the found words after the restart: {[c['word'] for c in chips]}"):
            raise BrowserError(f"{word} is not in the found-words list")
        game.click(chip["at"])
        definition = game.wait(lambda s: s.get("definition") and "Loading" not in s["definition"] and s["definition"],
                               20, "the online definition")
        checks.check(online in definition, f"the online dictionary answered through fetch: {definition[-90:]!r}")
    except BrowserError as e:
        checks.check(False, str(e))
        if browser:
            shot = os.path.join(args.work, "failure.png")
            browser.screenshot(shot)
            print(f"the page as it was: {shot}")
    finally:
        if browser:
            if checks.failed:
                # What the page said is most often why a check failed.
                print("the page's console, last lines:")
                print("\n".join(browser.console()[-40:]))
            browser.close()
        server.kill()
        server.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("work")
    parser.add_argument("--desktop-home")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    # A fresh profile each run: a new player's.
    args.work = tempfile.mkdtemp(prefix="run-", dir=args.work)
    checks = Checks()
    run(args, checks)
    print(f"{checks.passed} passed, {checks.failed} failed")
    return 0 if checks.failed == 0 and checks.passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
