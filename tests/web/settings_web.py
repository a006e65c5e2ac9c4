# settings_web.py SITE -- "Optionen", the volume slider dragged, "Übernehmen": after a reload and
# after a restart of the browser on the same profile the slider is where it was left (the
# settings file lives in the page's IndexedDB storage).
import time

from browser import Failure, run, wait_for_menu

SLIDER = (576, 97, 96, 20)  # the volume bar: x, y, width, height


def open_settings(browser):
    wait_for_menu(browser)
    browser.click(400, 240)  # "Optionen"
    return browser.grab(*SLIDER)


def scenario(session):
    browser = session.start()
    at_start = open_settings(browser)
    browser.drag(652, 106, 600, 106)  # from the start value 0.8 to 0.25
    dragged = browser.grab(*SLIDER)
    if dragged == at_start:
        raise Failure("the drag did not move the slider")
    browser.click(400, 240)  # "Übernehmen"
    time.sleep(1)  # the storage is written back after the save

    browser.reload()
    if open_settings(browser) != dragged:
        raise Failure("after a reload the slider is not where it was left")
    session.start()
    if open_settings(session.browser) != dragged:
        raise Failure("after a browser restart the slider is not where it was left")


run("settings web", scenario)
