#!/usr/bin/python3
"""The browser build, checked in headless Chromium against the desktop build.

  trace:      the page replays an input script headless, with the virtual clock, and its trace
              must equal the desktop build's byte for byte.
  screenshot: the page replays it in its canvas up to one frame, and the canvas on the page
              must show exactly the desktop build's --screenshot of that frame.
  kept:       a player starts the page and changes a setting in the pause menu; the page
              opened again holds the settings file the game wrote.

The page is served from loopback by a server inside this test; Chromium is driven through
its DevTools protocol. Both stop when the test ends. Exits 77 (skipped) when the browser
build or Chromium is missing.
"""
import argparse
import base64
import functools
import http.server
import io
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

SKIP = 77


def skip(reason):
    print("skipped: " + reason)
    sys.exit(SKIP)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def serve(folder):
    """A page server on a free loopback port, in a thread; answers (server, port)."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, server.server_address[1]


class Browser:
    """Headless Chromium with one page, spoken to through the DevTools protocol."""

    def __init__(self, chromium, profile):
        import websocket  # Debian's python3-websocket
        self.process = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
             "--no-first-run", "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--mute-audio", "--autoplay-policy=no-user-gesture-required",
             "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
             "--disable-backgrounding-occluded-windows", "--remote-allow-origins=*",
             "--window-size=800,720", "--force-device-scale-factor=1",
             "--remote-debugging-port=0", "--user-data-dir=" + profile, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.time() + 60
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium did not open its DevTools port")
            time.sleep(0.1)
        port = int(open(port_file).read().split()[0])
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as reply:
            page = next(t for t in json.load(reply) if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=120)
        self.next_id = 0
        self.console = []
        self.call("Runtime.enable")
        self.call("Page.enable")

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]
            self.note(message)

    def note(self, event):
        method = event.get("method")
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"])
            self.console.append(text)
        elif method == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(event["params"]["exceptionDetails"])[:500])

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return result["result"].get("value")

    def wait_for(self, expression, seconds):
        deadline = time.time() + seconds
        while not self.evaluate(expression):
            if any(line.startswith("exception: ") for line in self.console):
                raise RuntimeError(f"the page failed before {expression}")
            if time.time() > deadline:
                raise RuntimeError(f"the page never reached {expression} in {seconds} s")
            time.sleep(0.25)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def press(self, key, code, key_code):
        """A key held for a few frames, as a player presses it."""
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                      windowsVirtualKeyCode=key_code)
            time.sleep(0.2)

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def epoch_of(script):
    with open(script) as f:
        first = f.readline().split()
    return first[2] if first[:2] == ["#", "epoch"] else "1700000000"


def run_native(args, options):
    subprocess.run([args.zelvo, "--headless", "--data", args.data] + options, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def start_site(args, work):
    """Serves the page with the replay beside it and starts a browser; answers the browser
    and the page's address."""
    site = os.path.join(work, "site")
    os.makedirs(site)
    for name in ("zelvo.html", "zelvo.js", "zelvo.wasm", "zelvo.data"):
        os.symlink(os.path.abspath(os.path.join(args.page_dir, name)), os.path.join(site, name))
    shutil.copy(args.replay, os.path.join(site, "replay.txt"))
    server, port = serve(site)
    browser = Browser(args.chromium, os.path.join(work, "profile"))
    browser.server = server
    return browser, f"http://127.0.0.1:{port}/zelvo.html"


def open_page(args, work, query):
    """Opens the page replaying the replay; answers the browser."""
    browser, page = start_site(args, work)
    browser.call("Page.navigate", url=f"{page}?replay=replay.txt&{query}")
    return browser


def check_trace(args, work):
    native = os.path.join(work, "native.tsv")
    run_native(args, ["--epoch", args.epoch, "--replay", args.replay, "--trace", native])
    browser = open_page(args, work, f"epoch={args.epoch}&headless=1&trace=1")
    try:
        browser.wait_for("window.zelvoEnded", args.timeout)
        page = browser.evaluate("window.zelvoTrace.join('\\n') + '\\n'").encode()
    finally:
        report(browser)
    expected = open(native, "rb").read()
    if page == expected:
        frames = expected.count(b"\n") - 1
        print(f"trace: {frames} frames, {len(expected)} bytes, identical")
        return True
    got, want = page.split(b"\n"), expected.split(b"\n")
    line = next((i for i, (g, w) in enumerate(zip(got, want)) if g != w), min(len(got), len(want)))
    print(f"trace differs at line {line + 1} ({len(got)} lines in the page, {len(want)} native)")
    print("  page:   " + (got[line].decode() if line < len(got) else "(none)"))
    print("  native: " + (want[line].decode() if line < len(want) else "(none)"))
    return False


def check_screenshot(args, work):
    from PIL import Image, ImageChops  # Debian's python3-pil
    native = os.path.join(work, "native.png")
    run_native(args, ["--epoch", args.epoch, "--replay", args.replay,
                      "--frames", str(args.frame), "--screenshot", f"{args.frame}:{native}"])
    browser = open_page(args, work, f"epoch={args.epoch}&frames={args.frame}")
    try:
        browser.wait_for("window.zelvoEnded", args.timeout)
        box = browser.evaluate("JSON.stringify(document.getElementById('canvas').getBoundingClientRect())")
        box = json.loads(box)
        shot = browser.call("Page.captureScreenshot", format="png",
                            clip={"x": box["x"], "y": box["y"], "width": box["width"],
                                  "height": box["height"], "scale": 1})
    finally:
        report(browser)
    page = Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")
    if args.save:
        page.save(args.save)
    expected = Image.open(native).convert("RGB")
    if page.size != expected.size:
        print(f"the page shows {page.size}, the desktop build {expected.size}")
        return False
    difference = ImageChops.difference(page, expected)
    box = difference.getbbox()
    if box is None:
        print(f"screenshot of frame {args.frame}: {page.size[0]} x {page.size[1]}, identical")
        return True
    changed = sum(1 for p in difference.getdata() if p != (0, 0, 0))
    print(f"screenshot of frame {args.frame}: {changed} pixels differ, within {box}")
    return False


SETTINGS = "/home/web_user/.config/zelvo/settings.ini"


def check_kept(args, work):
    browser, page = start_site(args, work)
    waiting = "document.getElementById('status').textContent.startsWith('Click')"
    exists = f"FS.analyzePath('{SETTINGS}').exists"
    try:
        browser.call("Page.navigate", url=page)
        browser.wait_for(waiting, args.timeout)
        if browser.evaluate(exists):
            print("a new browser profile already holds settings")
            return False
        browser.click(320, 240)
        browser.wait_for("document.getElementById('start').style.display == 'none'", 30)
        # Pause, the options, music volume one step down: the game writes its settings.
        for key in (("p", "KeyP", 80), ("ArrowDown", "ArrowDown", 40), ("z", "KeyZ", 90),
                    ("ArrowLeft", "ArrowLeft", 37)):
            browser.press(*key)
        browser.wait_for(exists, 30)
        written = browser.evaluate(f"FS.readFile('{SETTINGS}', {{encoding: 'utf8'}})")
        browser.call("Page.navigate", url=page)
        browser.wait_for(waiting, args.timeout)
        kept = browser.evaluate(f"{exists} && FS.readFile('{SETTINGS}', {{encoding: 'utf8'}})")
    finally:
        report(browser)
    if kept != written:
        print(f"the page wrote {written!r} and held {kept!r} when opened again")
        return False
    print(f"settings kept between visits: {len(written)} bytes")
    return True


def report(browser):
    browser.close()
    browser.server.shutdown()
    for line in browser.console[-20:]:
        print("  page: " + line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=["trace", "screenshot", "kept"])
    parser.add_argument("--page-dir", required=True)
    parser.add_argument("--zelvo", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--replay", required=True)
    parser.add_argument("--frame", type=int, default=600)
    parser.add_argument("--save", help="keep the page's screenshot here")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--timeout", type=float, default=600)
    args = parser.parse_args()

    if not shutil.which(args.chromium):
        skip(f"no Chromium at {args.chromium} (scripts/web.sh installs it)")
    if not os.path.exists(os.path.join(args.page_dir, "zelvo.html")):
        skip(f"no browser build in {args.page_dir} (scripts/web.sh builds it)")
    try:
        import websocket  # noqa: F401
        if args.check == "screenshot":
            import PIL  # noqa: F401
    except ImportError as missing:
        skip(f"{missing.name} is missing for /usr/bin/python3 (scripts/web.sh installs it)")
    args.epoch = epoch_of(args.replay)
    work = tempfile.mkdtemp(prefix="zelvo_web_")
    try:
        checks = {"trace": check_trace, "screenshot": check_screenshot, "kept": check_kept}
        ok = checks[args.check](args, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
