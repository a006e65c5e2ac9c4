# browser.py -- drives Debian's headless Chromium over the DevTools protocol for the page's tests:
# serves a site folder from 127.0.0.1, opens it in a browser whose profile folder outlives the
# browser (so that a restart finds the page's storage), and gives the tests the mouse, the keys,
# the canvas's pixels and the page's text. Python's standard library only.
import base64
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

CHROMIUM = os.environ.get("ZEDORIA_CHROMIUM", "/usr/bin/chromium")
# The window the page opens in: the game's 800 x 608 fits once, so the canvas shows it at 1x.
WINDOW = (1024, 768)


class Failure(Exception):
    """A test's finding: the page did not do what the test expects."""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every load reads the site afresh: a reload tests the page's storage, not the cache.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class Site:
    """A folder served over HTTP on a free port of 127.0.0.1, in a thread of this process."""

    def __init__(self, folder):
        handler = lambda *a, **k: QuietHandler(*a, directory=folder, **k)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def _pipe_ends_at(reading, writing):
    """In the browser's process before it starts: its two pipe ends as fds 3 and 4, by way of
    copies, so that placing the first cannot overwrite the second (a copy takes the lowest free
    fd: the second copy is never 3)."""
    high_r, high_w = os.dup(reading), os.dup(writing)
    os.dup2(high_r, 3, inheritable=True)
    os.dup2(high_w, 4, inheritable=True)


class Browser:
    """One Chromium process with one page, spoken to through --remote-debugging-pipe (it reads
    NUL-ended JSON messages on its fd 3 and writes them on its fd 4)."""

    def __init__(self, profile, extra_flags=()):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        self.log = tempfile.TemporaryFile()  # what the browser says on its standard error
        self.process = subprocess.Popen(
            [CHROMIUM, "--headless=new", "--no-sandbox", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required",
             "--no-first-run", "--no-default-browser-check", "--disable-extensions",
             "--disable-background-networking", "--disable-component-update",
             "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
             "--disable-backgrounding-occluded-windows", "--mute-audio",
             "--window-size=%d,%d" % WINDOW, "--user-data-dir=" + profile,
             "--remote-debugging-pipe", *extra_flags, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT,
            preexec_fn=lambda: _pipe_ends_at(to_browser_r, from_browser_w), pass_fds=(3, 4))
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.next_id = 0
        self.replies = {}
        self.events = []  # the page's events since the last load began
        self.console = []  # what the page wrote on its console, one line a call
        self.closed = False  # the browser closed its end of the pipe
        self.lock = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        self.session = None
        try:
            self._attach()
        except Failure:
            self.process.kill()
            self.process.wait()
            raise

    def _attach(self):
        """Attaches to the browser's page, with its events and the focus it needs."""
        page = None
        for _ in range(100):
            targets = self.call("Target.getTargets")["targetInfos"]
            page = next((t for t in targets if t["type"] == "page"), None)
            if page:
                break
            time.sleep(0.1)
        if not page:
            raise Failure("the browser opened no page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"],
                                 flatten=True)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        # A headless page has no window focus of its own; the game leaves play when it loses it.
        self.call("Emulation.setFocusEmulationEnabled", enabled=True)

    def _read(self):
        buffer = b""
        while True:
            chunk = os.read(self.from_browser, 1 << 16)
            if not chunk:
                break
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                with self.lock:
                    if "id" in message:
                        self.replies[message["id"]] = message
                    elif message.get("method") == "Runtime.consoleAPICalled":
                        self.console.append(" ".join(
                            str(a.get("value", a.get("description", "")))
                            for a in message["params"]["args"]))
                    else:
                        self.events.append(message)
                    self.lock.notify_all()
        with self.lock:
            self.closed = True
            self.lock.notify_all()

    def call(self, method, timeout=60, **params):
        """Sends one command (to the page once attached) and returns its result."""
        with self.lock:
            self.next_id += 1
            number = self.next_id
        message = {"id": number, "method": method, "params": params}
        if self.session and not method.startswith(("Target.", "Browser.")):
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self.lock:
            while number not in self.replies:
                left = deadline - time.monotonic()
                if left <= 0 or self.closed:
                    raise Failure("no answer from the browser to " + method)
                self.lock.wait(left)
            reply = self.replies.pop(number)
        if "error" in reply:
            raise Failure("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure("page script failed: " + expression)
        return result["result"].get("value")

    def open(self, url):
        """Loads url and waits for its load event."""
        with self.lock:
            self.events.clear()
        self.call("Page.navigate", url=url)
        self.wait_event("Page.loadEventFired", 60)

    def reload(self):
        with self.lock:
            self.events.clear()
        self.call("Page.reload", ignoreCache=True)
        self.wait_event("Page.loadEventFired", 60)

    def wait_event(self, method, timeout):
        deadline = time.monotonic() + timeout
        with self.lock:
            while not any(e.get("method") == method for e in self.events):
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Failure("the page did not reach " + method)
                self.lock.wait(left)

    def text(self):
        """What the page shows as text (the canvas aside)."""
        return self.evaluate("document.body ? document.body.innerText : ''") or ""

    # -- the canvas -------------------------------------------------------------------------
    def canvas_rect(self):
        """The canvas's box on the page in CSS pixels: x, y, width, height."""
        box = self.evaluate("(() => { const c = document.querySelector('canvas');"
                            " if (!c) return null; const r = c.getBoundingClientRect();"
                            " return [r.left, r.top, r.width, r.height]; })()")
        if not box:
            raise Failure("the page has no canvas")
        if box[2] == 0:
            raise Failure("the canvas is not shown")
        return box

    def grab(self, x=0, y=0, w=800, h=608):
        """A rectangle of the canvas (in the game's coordinates, the whole by default) as the page
        shows it: (width, height, rows of RGB bytes) in the page's pixels."""
        left, top, width, _ = self.canvas_rect()
        scale = width / 800
        shot = self.call("Page.captureScreenshot", format="png",
                         clip={"x": left + x * scale, "y": top + y * scale, "width": w * scale,
                               "height": h * scale, "scale": 1})
        return decode_png(base64.b64decode(shot["data"]))

    def pixel(self, x, y):
        """One pixel of the canvas (in the game's 800 x 608 coordinates) as RRGGBB."""
        return self.grab(x, y, 1, 1)[2][0][:3].hex()

    # -- input --------------------------------------------------------------------------------
    def _page_point(self, x, y):
        left, top, w, _ = self.canvas_rect()
        scale = w / 800
        return left + (x + 0.5) * scale, top + (y + 0.5) * scale

    def mouse(self, kind, x, y, buttons=0, at=None):
        """One mouse event at (x, y) of the game's picture, or at the page's point `at`."""
        px, py = at or self._page_point(x, y)
        self.call("Input.dispatchMouseEvent", type=kind, x=px, y=py, button="left" if
                  kind != "mouseMoved" or buttons else "none", buttons=buttons, clickCount=1)

    def click(self, x, y, pause=0.4):
        """A left click at (x, y) of the game's picture, then a few frames for the game. The
        place is found once: a click that ends the game hides the canvas before the release."""
        at = self._page_point(x, y)
        self.mouse("mouseMoved", x, y, at=at)
        time.sleep(0.1)
        self.mouse("mousePressed", x, y, 1, at=at)
        time.sleep(0.1)
        self.mouse("mouseReleased", x, y, at=at)
        time.sleep(pause)

    def drag(self, x0, y0, x1, y1, steps=8):
        """The left button pressed at (x0, y0), moved to (x1, y1) over a few frames, released."""
        self.mouse("mouseMoved", x0, y0)
        self.mouse("mousePressed", x0, y0, 1)
        time.sleep(0.2)
        for i in range(1, steps + 1):
            self.mouse("mouseMoved", x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps, 1)
            time.sleep(0.07)
        self.mouse("mouseReleased", x1, y1)
        time.sleep(0.4)

    def key(self, name, hold=0.15, pause=0.3):
        """A key pressed and released as a keyboard would send it: key, code and key code."""
        key, code, number, text = KEYS[name]
        down = dict(type="keyDown" if text else "rawKeyDown", key=key, code=code,
                    windowsVirtualKeyCode=number, nativeVirtualKeyCode=number)
        if text:
            down.update(text=text, unmodifiedText=text)
        self.call("Input.dispatchKeyEvent", **down)
        time.sleep(hold)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                  windowsVirtualKeyCode=number, nativeVirtualKeyCode=number)
        time.sleep(pause)

    def type_text(self, text):
        """Letters typed one by one, as key presses with their characters."""
        for ch in text:
            self.key(ch, hold=0.05, pause=0.1)

    def close(self):
        if self.process.poll() is None:
            try:
                self.call("Browser.close", timeout=10)
            except Failure:
                pass
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)

    def browser_log(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")


def _letter_keys():
    keys = {}
    for ch in "abcdefghijklmnopqrstuvwxyz":
        keys[ch] = (ch, "Key" + ch.upper(), ord(ch.upper()), ch)
        keys[ch.upper()] = (ch.upper(), "Key" + ch.upper(), ord(ch.upper()), ch.upper())
    return keys


# name: (key, code, Windows key code, text typed)
KEYS = {
    "Escape": ("Escape", "Escape", 27, ""),
    "Return": ("Enter", "Enter", 13, "\r"),
    "BackSpace": ("Backspace", "Backspace", 8, ""),
    "Left": ("ArrowLeft", "ArrowLeft", 37, ""),
    "Up": ("ArrowUp", "ArrowUp", 38, ""),
    "Right": ("ArrowRight", "ArrowRight", 39, ""),
    "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "ä": ("ä", "Quote", 222, "ä"),
    ",": (",", "Comma", 188, ","),
    **_letter_keys(),
}


def decode_png(data):
    """An 8-bit RGB or RGBA PNG (what Chromium's screenshots are) as (width, height, RGB rows)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("not a PNG picture")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, color, _, _, interlace = header
    if depth != 8 or color not in (2, 6) or interlace:
        raise Failure("unexpected PNG format %s" % (header,))
    channels = 3 if color == 2 else 4
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                best = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + best) & 255
        previous = line
        rows.append(bytes(line) if channels == 3 else
                    bytes(b for j in range(width) for b in line[j * 4:j * 4 + 3]))
    return width, height, rows


def keep_pictures(what, **pictures):
    """Writes grabs as NAME.png into a new folder for a look at a failure; returns a message
    naming it."""
    folder = tempfile.mkdtemp(prefix="zedoria-web-")
    for name, picture in pictures.items():
        encode_png(picture, os.path.join(folder, name + ".png"))
    return "%s (pictures in %s)" % (what, folder)


def encode_png(picture, path):
    """Writes a grab (width, height, RGB rows) as a PNG file, for a look at a failure."""
    width, height, rows = picture
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                struct.pack(">I", zlib.crc32(kind + body)))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2,
                                                                 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows))) +
                chunk(b"IEND", b""))


class Session:
    """A served site and a browser profile folder for one scenario; browsers come and go."""

    def __init__(self, site_folder):
        self.site = Site(site_folder)
        self.profile = tempfile.mkdtemp(prefix="zedoria-web-profile-")
        self.browser = None

    def start(self, *flags, language="de-DE"):
        """A (new) browser on the same profile with the game's page open. The browser's language
        is German by default, as the desktop tests' programs run without a language set."""
        self.stop()
        self.browser = Browser(self.profile, ("--accept-lang=" + language, *flags))
        self.browser.open(self.site.url)
        return self.browser

    def stop(self):
        if self.browser:
            self.browser.close()
            self.browser = None

    def close(self):
        self.stop()
        self.site.close()
        shutil.rmtree(self.profile, ignore_errors=True)


def wait_for(condition, timeout, what):
    """Polls condition() until it is true; a Failure saying what did not happen otherwise."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.25)
    raise Failure(what)


def wait_for_menu(browser, timeout=60):
    """Waits until the title menu is drawn and holds still: the table tile of the "Spielen" bar
    is in place and two grabs of the canvas agree. Returns the last grab."""
    wait_for(lambda: browser.pixel(200, 111) != "000000", timeout, "no title menu on the canvas")
    last = browser.grab()
    for _ in range(40):
        time.sleep(0.5)
        grab = browser.grab()
        if grab == last:
            return grab
        last = grab
    raise Failure("the canvas's picture did not settle")


def run(name, scenario):
    """Runs scenario(session) on the site folder named first on the command line and says how it
    ended: on a failure, with what the page printed and showed, so that the log explains it."""
    session = Session(sys.argv[1])
    try:
        scenario(session)
    except Failure as failure:
        print("%s: FAILED: %s" % (name, failure))
        if session.browser:
            print("console:\n  " + "\n  ".join(session.browser.console))
            try:
                print("page text: %r" % session.browser.text())
            except Failure:
                print("the browser does not answer; it said:\n" + session.browser.browser_log())
        sys.exit(1)
    finally:
        session.close()
    print("%s: passed" % name)
