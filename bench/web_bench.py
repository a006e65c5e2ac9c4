# web_bench.py SITE -- the page's figures in Debian's headless Chromium on SwiftShader: the
# download (each file as served and gzip-compressed), the time from opening the page to its first
# menu frame, and play: the processor time of the whole browser and of the page's own frames.
# Run by bench/web_bench.sh, which prints the desktop program's figures beside them.
import gzip
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Browser, Session, wait_for, wait_for_menu  # noqa: E402

SECONDS = 10  # each processor figure is the mean over this many seconds
RUNS = 5  # openings of the page, each with a fresh profile (no storage yet, nothing cached)

# Every callback of a timer timed from its start to its end: the game's loop runs between two of
# its sleeps, each of which hands control back to the browser through a timer.
TIMED_TIMERS = """
(() => {
  const plain = window.setTimeout;
  window.zedoriaSlices = [];
  window.setTimeout = function (callback, ...rest) {
    return plain.call(window, function (...args) {
      const start = performance.now();
      try { return callback.apply(this, args); }
      finally { window.zedoriaSlices.push(performance.now() - start); }
    }, ...rest);
  };
})();
"""


def download(site):
    total = packed = 0
    for folder, _, names in os.walk(site):
        for name in names:
            with open(os.path.join(folder, name), "rb") as f:
                data = f.read()
            total += len(data)
            packed += len(gzip.compress(data, 9))
    return total, packed


def process_tree(root):
    """The browser's process and all processes below it."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    parents[int(entry)] = int(f.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                pass
    tree, grown = {root}, True
    while grown:
        grown = False
        for pid, parent in parents.items():
            if parent in tree and pid not in tree:
                tree.add(pid)
                grown = True
    return tree


def cpu_seconds(pids):
    """The processor time of the processes so far, by kind: "gpu-process" (SwiftShader's drawing
    and the compositor), "renderer" (the page: its script, the WebAssembly, WebGL's calls), and
    the rest under "browser"."""
    seconds = {}
    for pid in pids:
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            with open("/proc/%d/cmdline" % pid) as f:
                command = f.read()
        except OSError:
            continue
        kind = next((k for k in ("gpu-process", "renderer") if "--type=" + k in command),
                    "browser")
        seconds[kind] = seconds.get(kind, 0) + (int(fields[11]) + int(fields[12])) / os.sysconf(
            "SC_CLK_TCK")
    return seconds


def percent_of_a_core(before, after):
    """Each kind's share of one core between two readings of cpu_seconds, and their sum."""
    shares = {k: 100 * (after.get(k, 0) - before.get(k, 0)) / SECONDS for k in after}
    shares["all"] = sum(shares.values())
    return shares


def first_menu_frame(site):
    """Seconds from asking for the page to the first frame with the title menu's bars, each in
    a browser that is already up, on a fresh profile (no storage, nothing cached)."""
    session = Session(site)
    try:
        browser = session.start()
        wait_for_menu(browser)
        tile = browser.pixel(200, 111)  # a table tile of the "Spielen" bar
        session.stop()
        times = []
        for _ in range(RUNS):
            with tempfile.TemporaryDirectory() as profile:
                browser = Browser(profile)
                try:
                    start = time.monotonic()
                    browser.call("Page.navigate", url=session.site.url)
                    wait_for(lambda: browser.evaluate("!!document.querySelector('canvas')"), 60,
                             "no canvas")
                    wait_for(lambda: browser.pixel(200, 111) == tile, 60, "no menu")
                    times.append(time.monotonic() - start)
                finally:
                    browser.close()
        return times
    finally:
        session.close()


def blank_page():
    """The processor time of a browser showing a blank page, in the same span: its baseline."""
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(profile)
        try:
            time.sleep(3)
            pids = process_tree(browser.process.pid)
            before = cpu_seconds(pids)
            time.sleep(SECONDS)
            return percent_of_a_core(before, cpu_seconds(pids))
        finally:
            browser.close()


def play(site):
    session = Session(site)
    try:
        browser = session.start()
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=TIMED_TIMERS)
        browser.reload()
        wait_for_menu(browser)
        browser.click(400, 112)  # "Spielen"
        time.sleep(3)  # the first frames of play, their pictures uploaded
        pids = process_tree(browser.process.pid)
        browser.evaluate("window.zedoriaSlices.length = 0")
        before = cpu_seconds(pids)
        time.sleep(SECONDS)
        used = percent_of_a_core(before, cpu_seconds(pids))
        slices = browser.evaluate("window.zedoriaSlices")
        return used, slices
    finally:
        session.close()


def main():
    site = sys.argv[1]
    total, packed = download(site)
    print("download: %.2f MB, gzip-compressed %.2f MB (target: under 3 MB)" % (
        total / 1e6, packed / 1e6))
    times = first_menu_frame(site)
    print("opening to the first menu frame: median %.2f s, slowest %.2f s of %d (target: under "
          "2 s)" % (statistics.median(times), max(times), len(times)))
    blank = blank_page()
    used, slices = play(site)
    work = sorted(s for s in slices if s >= 0.2)  # the game's loop, not the browser's own timers
    print("play, the host standing, in %% of a core: the browser %.1f (a blank page %.1f), of it "
          "the GPU process (SwiftShader) %.1f and the page's renderer %.1f" % (
              used["all"], blank["all"], used.get("gpu-process", 0), used.get("renderer", 0)))
    print("play: the page's loop ran %.1f times a second, %.2f ms each (median), %.2f ms (95th "
          "percentile), %.2f ms (slowest)" % (len(work) / SECONDS, statistics.median(work),
                                             work[int(len(work) * 0.95)], work[-1]))


main()
