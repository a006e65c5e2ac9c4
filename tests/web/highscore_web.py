# highscore_web.py SITE -- an evening nobody serves ends on the closing picture; the name typed
# there is in the "Highscore" view after a reload (the table lives in the page's IndexedDB
# storage): the view after the reload is the one shown before it, and not the one of the evening's
# start.
import time

from browser import Failure, run, wait_for, wait_for_menu


def highscore_view(browser):
    """The "Highscore" view opened from the main view, as a grab of the whole canvas."""
    browser.click(400, 176)  # "Highscore"
    time.sleep(0.5)
    view = browser.grab()
    browser.click(400, 464)  # "Zurück"
    return view


def scenario(session):
    browser = session.start()
    wait_for_menu(browser)
    table_tile = browser.pixel(200, 111)  # a table tile of the "Spielen" bar
    before = highscore_view(browser)

    # Nobody serves: after about three minutes the host has walked up to the head of the table
    # and the name bar, made of the same tiles, is shown below the long table of the closing
    # picture.
    browser.click(400, 112)  # "Spielen"
    wait_for(lambda: browser.pixel(200, 495) == table_tile, 300, "no name bar over the closing "
             "picture")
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
    if highscore_view(browser) != entered:
        raise Failure("after a reload the \"Highscore\" view lacks the name")


run("highscore web", scenario)
