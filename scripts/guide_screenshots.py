"""Opens each of the tutor's windows through its menu over the AT-SPI bus and saves a
picture of it. Run by guide-screenshots.sh, on the tutor it started, with the system's
Python (which has pyatspi):

    guide_screenshots.py FOLDER [NAME...]

With names, only those pictures are made. A new window is one more row of SHOTS.
"""
import subprocess
import sys
import time

import pyatspi


class Shot:
    """A picture: its file name, the menu item that opens its window (none for the main
    window), the window's title, the tab to show, and steps to take before the picture."""

    def __init__(self, name, menu=None, title=None, tab=None, steps=None, keep_open=False):
        self.name = name
        self.menu = menu
        self.title = title or (menu.rstrip(".") if menu else None)
        self.tab = tab
        self.steps = steps
        self.keep_open = keep_open


def wait_for(what, find, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"guide_screenshots: gave up after {seconds} s waiting for {what}")


def application(name):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return wait_for(f"the application {name!r} on the AT-SPI bus", find, 30)


def nodes(node, depth=0):
    yield node
    if depth < 40:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from nodes(child, depth + 1)


def find_node(root, role, name):
    for node in nodes(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def press(node):
    try:
        node.queryAction().doAction(0)
    except Exception:  # a modal window answers the call only when it closes
        pass


def window(app, title):
    for w in app:
        if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_VISIBLE):
            return w
    return None


def main_window(app):
    return next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME
                 and w.getState().contains(pyatspi.STATE_SHOWING)), None)


def dismiss_start_messages(app):
    """A machine without MIDI outputs is told so at start: the pictures are of the windows."""
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        for w in app:
            if w is not None and w.getRole() == pyatspi.ROLE_ALERT:
                button = find_node(w, pyatspi.ROLE_PUSH_BUTTON, "OK")
                if button is not None:
                    press(button)
        time.sleep(0.2)


def open_window(app, shot):
    item = wait_for(f"the menu item {shot.menu!r}",
                    lambda: next((n for w in app if w is not None
                                  for n in [find_node(w, pyatspi.ROLE_MENU_ITEM, shot.menu)]
                                  if n is not None), None), 10)
    if window(app, shot.title) is None:
        press(item)
    return wait_for(f"the window {shot.title!r}", lambda: window(app, shot.title), 20)


def settle(seconds=1.0):
    time.sleep(seconds)


def grab(win, path):
    """The window's picture, from the screen where AT-SPI says it is."""
    extents = win.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    geometry = f"{extents.width}x{extents.height}+{extents.x}+{extents.y}"
    print(f"{win.name!r} at {geometry}")
    subprocess.run(["import", "-window", "root", "-crop", geometry, "+repage", path],
                   check=True)


def close(win):
    for name in ("Close", "Cancel"):
        button = find_node(win, pyatspi.ROLE_PUSH_BUTTON, name)
        if button is not None:
            press(button)
            return
    # A window without a Close button closes on Esc.
    win.queryComponent().grabFocus()
    subprocess.run(["xdotool", "key", "Escape"], check=False)


def copy_run(app, win):
    """Copies the main window's text with a slip or two and waits for the score."""
    source = next(n for n in nodes(win) if n.getRole() == pyatspi.ROLE_COMBO_BOX)
    source.queryComponent().grabFocus()
    subprocess.run(["xdotool", "key", "Home"], check=True)
    settle(0.5)
    press(wait_for("the Start button",
                   lambda: find_node(win, pyatspi.ROLE_PUSH_BUTTON, "Start"), 10))
    box = wait_for("the copy box",
                   lambda: next((n for n in nodes(win) if n.getRole() == pyatspi.ROLE_TEXT
                                 and n.getState().contains(pyatspi.STATE_EDITABLE)
                                 and n.getState().contains(pyatspi.STATE_SHOWING)), None), 10)
    box.queryComponent().grabFocus()
    settle(6)
    subprocess.run(["xdotool", "type", "--delay", "100", "CQ CQ DE QUILLUN K "], check=True)
    press(wait_for("the Finish button",
                   lambda: find_node(win, pyatspi.ROLE_PUSH_BUTTON, "Finish"), 20))
    wait_for("the score", lambda: showing(find_node(win, pyatspi.ROLE_PUSH_BUTTON,
                                                    "Another run")), 30)


def pileup_run(app, win):
    """Calls CQ with F1 and lets the callers come: the clock runs and the band is heard."""
    call = wait_for("the call field",
                    lambda: next((n for n in nodes(win) if n.getRole() == pyatspi.ROLE_TEXT
                                  and n.name == "His call"), None), 10)
    call.queryComponent().grabFocus()
    settle(0.5)
    subprocess.run(["xdotool", "key", "F1"], check=True)
    settle(5)
    subprocess.run(["xdotool", "type", "--delay", "120", "K1"], check=True)
    settle(2)


SHEET = "Morse Code Configuration"

SHOTS = [
    Shot("main-window"),
    Shot("settings-speed", "Config", title=SHEET, tab="Speed", keep_open=True),
    Shot("settings-speech", "Config", title=SHEET, tab="Speech", keep_open=True),
    Shot("settings-sound", "Config", title=SHEET, tab="Sound", keep_open=True),
    Shot("settings-band", "Config", title=SHEET, tab="Band", keep_open=True),
    Shot("settings-key", "Config", title=SHEET, tab="Key"),
    Shot("export-drill-audio", "Export Drill Audio..."),
    Shot("copy-practice", "Copy Practice..."),
    Shot("copy-practice-result", "Copy Practice...", steps=copy_run),
    Shot("send-practice", "Send Practice..."),
    Shot("instant-recognition", "Instant Recognition..."),
    Shot("call-sign-test", "Call Sign Test..."),
    Shot("receive", "Receive..."),
    Shot("pile-up", "Pile-up...", steps=pileup_run),
    Shot("statistics-accuracy", "Statistics...", tab="Accuracy", keep_open=True),
    Shot("statistics-characters", "Statistics...", tab="Characters", keep_open=True),
    Shot("statistics-confusions", "Statistics...", tab="Confusions", keep_open=True),
    Shot("statistics-minutes", "Statistics...", tab="Minutes", keep_open=True),
    Shot("statistics-sending", "Statistics...", tab="Sending", keep_open=True),
    Shot("statistics-recognition", "Statistics...", tab="Recognition", keep_open=True),
    Shot("statistics-callsigns", "Statistics...", tab="Call Signs", keep_open=True),
    Shot("statistics-pileups", "Statistics...", tab="Pile-ups"),
]


def main():
    folder = sys.argv[1]
    wanted = set(sys.argv[2:])
    begun = time.monotonic()
    app = application("Quillon")
    dismiss_start_messages(app)
    frame = wait_for("the main window", lambda: main_window(app), 20)
    settle(2)
    for shot in SHOTS:
        if wanted and shot.name not in wanted:
            continue
        win = frame if shot.menu is None else open_window(app, shot)
        if shot.tab:
            press(wait_for(f"the tab {shot.tab!r}",
                           lambda: find_node(win, pyatspi.ROLE_PAGE_TAB, shot.tab), 10))
        if shot.steps:
            shot.steps(app, win)
        settle()
        path = f"{folder}/{shot.name}.png"
        grab(win, path)
        print(f"saved {path} after {time.monotonic() - begun:.0f} s")
        if shot.menu is not None and not shot.keep_open:
            close(win)
            wait_for(f"the window {shot.title!r} to close",
                     lambda: window(app, shot.title) is None, 10)


if __name__ == "__main__":
    main()
