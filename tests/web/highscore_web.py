# highscore_web.py SITE -- an evening nobody serves, with a short highscore table in the page's
# storage: over the closing picture the name typed on the keyboard goes into the table (comma
# left out, Latin-1, CR LF) and shows in the "Highscore" view; after a reload (the table lives in
# the browser's IndexedDB) the file still holds it and the view still shows it (no longer marked as
# the evening's own: that mark lasts until the game starts again, as on the desktop).
import re
import time

from browser import Failure, keep_pictures, run, wait_for, wait_for_menu

TABLE = "/zedoria/highscore.dat"  # the user's copy of data/highscore.dat in the page's storage


def highscore_view(browser):
    """The "Highscore" view opened from the main view, as a grab of the whole canvas."""
    browser.click(400, 176)  # "Highscore"
    time.sleep(0.5)
    view = browser.grab()
    browser.click(400, 464)  # "Zurück"
    return view


def table(browser):
    """The table file as the page's file system holds it, its bytes as Latin-1 text."""
    return browser.evaluate("String.fromCharCode(...FS.readFile('%s'))" % TABLE)


def scenario(session):
    browser = session.start()
    wait_for_menu(browser)
    # A short table in the user's storage, as a player's own would lie there: any evening's
    # points enter it.
    browser.evaluate("FS.writeFile('%s', 'Kopf\\r\\nAnna,5\\r\\n')" % TABLE)
    table_tile = browser.pixel(200, 111)  # a table tile of the "Spielen" bar
    before = highscore_view(browser)

    # Nobody serves: after about three minutes the host has walked up to the head of the table
    # and the name bar, made of the same tiles, is shown below the long table of the closing
    # picture.
    browser.click(400, 112)  # "Spielen"
    wait_for(lambda: browser.pixel(200, 495) == table_tile, 300,
             "no name bar over the closing picture")
    browser.type_text("Kä")
    browser.type_text("the,")  # the comma cannot stand in a name
    browser.key("BackSpace")  # the name is "Käth"
    browser.key("Return")
    browser.key("Escape")
    wait_for(lambda: browser.pixel(200, 111) == table_tile, 10, "no title menu after the name")
    entered = highscore_view(browser)
    if entered == before:
        raise Failure("the name is not in the \"Highscore\" view")

    time.sleep(1)  # the storage is written back after the save
    browser.reload()
    wait_for_menu(browser)
    kept = table(browser)
    entry = re.fullmatch("Kopf\r\nK\xe4th,([0-9]+)\r\nAnna,5\r\n", kept)
    if not entry or int(entry.group(1)) <= 60:  # the evening lasted minutes, shown as m:ss
        raise Failure("after a reload the table holds %r" % kept)
    reloaded = highscore_view(browser)
    if reloaded == before:
        raise Failure(keep_pictures("after a reload the \"Highscore\" view lacks the name",
                                    before=before, entered=entered, reloaded=reloaded))


run("highscore web", scenario)
