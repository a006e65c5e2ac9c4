# no_webgl_web.py SITE -- in a browser without WebGL the page says so in a line of text, rather
# than leaving a blank canvas.
from browser import run, wait_for


def scenario(session):
    browser = session.start("--disable-webgl", "--disable-3d-apis")
    wait_for(lambda: "WebGL" in browser.text(), 30, "no line about WebGL on the page")


run("no WebGL web", scenario)
