# fullscreen_web.py SITE -- full screen is the page's own: "Vollbildmodus" switched on and
# "Übernehmen" show the canvas's stage full screen at once (the click allows it); after a reload
# the saved choice cannot be applied before the page has had a click or key, and the first click
# on the canvas applies it.
from browser import Failure, run, wait_for, wait_for_menu

FULL_SCREEN = "!!document.fullscreenElement"


def scenario(session):
    browser = session.start()
    wait_for_menu(browser)
    browser.click(400, 240)  # "Optionen"
    browser.click(400, 176)  # "Vollbildmodus:" switched to "An"
    browser.click(400, 240)  # "Übernehmen"
    wait_for(lambda: browser.evaluate(FULL_SCREEN), 10, "the settings' switch showed no full screen")

    browser.reload()
    wait_for_menu(browser)
    if browser.evaluate(FULL_SCREEN):
        raise Failure("full screen without a click or key")
    browser.click(20, 20)  # beside the menu's bars
    wait_for(lambda: browser.evaluate(FULL_SCREEN), 10,
             "the first click did not apply the saved full screen")


run("fullscreen web", scenario)
