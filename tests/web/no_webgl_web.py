# no_webgl_web.py SITE -- in a browser without WebGL the page says so in a line of text in place
# of the canvas, rather than leaving a blank one.
from browser import Failure, run, wait_for


def scenario(session):
    browser = session.start("--disable-webgl", "--disable-3d-apis")
    wait_for(lambda: "WebGL" in browser.text(), 30, "no line about WebGL on the page")
    if browser.evaluate("[...document.querySelectorAll('canvas')].some(c => c.offsetWidth > 0)"):
        raise Failure("a blank canvas is shown beside the line")


run("no WebGL web", scenario)
