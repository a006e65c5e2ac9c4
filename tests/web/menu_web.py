# menu_web.py SITE LINUX-BUILD -- the page's title menu has the desktop program's pixels, in German
# and, in a browser that prefers English, in English; Escape in the main view and, after a reload,
# "Beenden" stop the game and show "Zedoria ist beendet.".
import os
import subprocess
import sys
import tempfile

from browser import Failure, decode_png, keep_pictures, run, wait_for, wait_for_menu

ENDED = "Zedoria ist beendet."

# Tolerance: none, and none is needed: both draw the same pictures unscaled, texel for texel, and
# raster the same DejaVu Sans with FreeType of the same Debian source version, so SwiftShader has
# nothing to round differently from Mesa's llvmpipe.


# The browser's preferred language, and the same language for the desktop program ("": none set);
# German last, whose page goes on to its end.
LANGUAGES = [("en-US", "en"), ("de-DE", "")]


def desktop_menu(linux_build, language):
    """The desktop program's title menu, grabbed under Xvfb by desktop_menu.sh."""
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "desktop.png")
        done = subprocess.run(["bash", os.path.join(os.path.dirname(__file__), "desktop_menu.sh"),
                               linux_build, picture, language], capture_output=True, text=True)
        if done.returncode != 0:
            raise Failure("no desktop reference picture: " + done.stdout + done.stderr)
        with open(picture, "rb") as f:
            return decode_png(f.read())


def first_difference(a, b):
    """Where two grabs first differ, as a message; None where they are equal."""
    if a[:2] != b[:2]:
        return "size %dx%d, expected %dx%d" % (a[0], a[1], b[0], b[1])
    for y, (row_a, row_b) in enumerate(zip(a[2], b[2])):
        if row_a != row_b:
            x = next(i for i in range(len(row_a)) if row_a[i] != row_b[i]) // 3
            count = sum(
                1 for ra, rb in zip(a[2], b[2]) for i in range(0, len(ra), 3)
                if ra[i:i + 3] != rb[i:i + 3])
            return "%d pixels differ, the first at (%d, %d): %s, desktop %s" % (
                count, x, y, row_a[x * 3:x * 3 + 3].hex(), row_b[x * 3:x * 3 + 3].hex())
    return None


def same_menu(session, linux_build, browser_language, desktop_language):
    """Compares the page's title menu with the desktop program's; keeps both pictures if not."""
    reference = desktop_menu(linux_build, desktop_language)
    browser = session.start(language=browser_language)
    # The desktop program puts the pointer in the middle of its window, over "Beenden", whose
    # guests then show; a page cannot move the pointer, so the test brings it there.
    wait_for_menu(browser)
    browser.mouse("mouseMoved", 400, 304)
    page = wait_for_menu(browser)
    difference = first_difference(page, reference)
    if difference:
        raise Failure(keep_pictures("the title menu (%s) differs from the desktop program's: %s" %
                                    (browser_language, difference), page=page, desktop=reference))
    return browser


def scenario(session, linux_build):
    for browser_language, desktop_language in LANGUAGES:
        browser = same_menu(session, linux_build, browser_language, desktop_language)

    browser.key("Escape")
    wait_for(lambda: ENDED in browser.text(), 10, "Escape did not show " + ENDED)
    browser.reload()
    wait_for_menu(browser)
    if ENDED in browser.text():
        raise Failure("a reload did not start the game again")
    browser.click(400, 304)  # "Beenden"
    wait_for(lambda: ENDED in browser.text(), 10, "\"Beenden\" did not show " + ENDED)


run("menu web", lambda session: scenario(session, sys.argv[2]))
