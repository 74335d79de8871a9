"""A headless Chromium driven over the DevTools protocol: start it on a profile directory, open a page, run
script in it, send mouse, touch and key events as the operating system would, take screenshots, close it.

DevTools listens on 127.0.0.1 only, on a port the browser picks; the browser is killed when closed.
"""
import base64
import json
import os
import subprocess
import time

import websocket


class BrowserError(Exception):
    pass


def poll(value, seconds, what, last=lambda: ""):
    """The first true thing `value()` returns within `seconds`, looked at every 50 ms; BrowserError naming
    `what` (and `last()`, what was seen last) when there is none."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        result = value()
        if result:
            return result
        time.sleep(0.05)
    raise BrowserError(f"timed out after {seconds} s waiting for {what}{last()}")


class Browser:
    def __init__(self, profile, width=540, height=960):
        self.profile = profile
        os.makedirs(profile, exist_ok=True)
        port_file = os.path.join(profile, "DevToolsActivePort")
        if os.path.exists(port_file):
            os.remove(port_file)
        self.process = subprocess.Popen(
            [
                "chromium",
                "--headless=new",
                f"--user-data-dir={profile}",
                "--remote-debugging-address=127.0.0.1",
                "--remote-debugging-port=0",
                "--no-first-run",
                "--no-default-browser-check",
                "--disable-background-networking",
                "--disable-component-update",
                "--no-sandbox",
                # WebGL 2 without a GPU: ANGLE on SwiftShader.
                "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader",
                "--ignore-gpu-blocklist",
                "--autoplay-policy=no-user-gesture-required",
                f"--window-size={width},{height}",
                "--force-device-scale-factor=1",
                "about:blank",
            ],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
        )
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if self.process.poll() is not None or time.time() > deadline:
                self.kill()
                raise BrowserError("chromium did not start: " + self.process.stderr.read().decode()[-2000:])
            time.sleep(0.05)
        with open(port_file) as f:
            port = int(f.readline())
        targets = self._targets(port)
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.width, self.height = width, height
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=False)

    @staticmethod
    def _targets(port):
        import urllib.request
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=10) as reply:
            return json.load(reply)

    def send(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.socket.send(json.dumps({"id": wanted, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == wanted:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds=30, what=None):
        return poll(lambda: self.evaluate(expression), seconds, what or expression)

    def open(self, url):
        self.send("Page.navigate", url=url)

    def console(self):
        """The console lines so far, oldest first."""
        lines = []
        for event in self.events:
            if event.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"]))
            elif event.get("method") == "Runtime.exceptionThrown":
                lines.append("exception: " + json.dumps(event["params"]["exceptionDetails"])[:500])
        return lines

    def mouse(self, kind, x, y, buttons=1):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=buttons,
                  clickCount=1 if kind != "mouseMoved" else 0)

    def wheel(self, x, y, delta_y):
        self.send("Input.dispatchMouseEvent", type="mouseWheel", x=x, y=y, deltaX=0, deltaY=delta_y)

    def touch(self, kind, points):
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": 0} for x, y in points])

    def key(self, key, code=None, text=None):
        params = {"key": key, "code": code or key}
        if text:
            params["text"] = text
        self.send("Input.dispatchKeyEvent", type="keyDown", **params)
        self.send("Input.dispatchKeyEvent", type="keyUp", **{"key": key, "code": code or key})

    def hide(self):
        """Puts another tab in front, so this page is hidden as when the player switches away."""
        self.send("Target.createTarget", url="about:blank")

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.kill()

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
