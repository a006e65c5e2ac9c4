# play_web.py SITE -- a click on "Spielen" shows the room, Right held walks the host, and Escape
# returns to the title menu; the keys of play leave the page where it is.
import time

from browser import Failure, run, wait_for, wait_for_menu

GAUGE = "ccff00"  # the contentment gauge at 60 reaches x = 710 in this colour: the room is shown


def scenario(session):
    browser = session.start()
    wait_for_menu(browser)
    table_tile = browser.pixel(200, 111)  # a table tile of the "Spielen" bar
    browser.click(400, 112)  # "Spielen"
    wait_for(lambda: browser.pixel(700, 10) == GAUGE, 10, "no room after a click on \"Spielen\"")

    host = browser.pixel(400, 330)  # on the host, standing in the middle of the floor
    time.sleep(0.5)
    if browser.pixel(400, 330) != host:
        raise Failure("the host moved by himself")
    browser.key("Right", hold=1)
    if browser.pixel(400, 330) == host:
        raise Failure("Right did not walk the host")
    if browser.evaluate("window.scrollX + window.scrollY") != 0:
        raise Failure("the arrow key scrolled the page")

    browser.key("Escape")
    wait_for(lambda: browser.pixel(200, 111) == table_tile, 10, "Escape did not return to the menu")


run("play web", scenario)
