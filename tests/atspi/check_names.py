"""Reads the tutor's windows over the AT-SPI bus, as a screen reader does, and fails when an
interactive control has no name: first the main window, then each window the given menu
items open. Run with the system's Python, which has pyatspi:

    check_names.py APPLICATION "Copy Practice..." "Statistics..."
"""
import sys
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE,
}


def wait_for(what, find, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit(f"check_names: gave up after {seconds} s waiting for {what}")


def application(name):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return wait_for(f"the application {name!r} on the AT-SPI bus", find, 30)


def windows(app):
    """Every top-level window: frames, dialogs, alerts and plain widgets shown alone."""
    return [w for w in app if w is not None]


def nodes(node, depth=0):
    yield node, depth
    if depth < 40:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from nodes(child, depth + 1)


def unnamed(window):
    """The interactive, visible controls of a window that have no name, as paths."""
    found = []
    for node, _ in nodes(window):
        if node.getRole() not in INTERACTIVE or node.name.strip():
            continue
        states = node.getState()
        if not states.contains(pyatspi.STATE_VISIBLE):
            continue
        path, parent = [node.getRoleName()], node.parent
        while parent is not None and parent.getRole() != pyatspi.ROLE_APPLICATION:
            if parent.name:
                path.append(repr(parent.name))
            parent = parent.parent
        found.append(" in ".join(path))
    return found


def menu_item(app, label):
    for window in windows(app):
        for node, _ in nodes(window):
            if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == label:
                return node
    return None


def open_window(app, label):
    item = wait_for(f"the menu item {label!r}", lambda: menu_item(app, label), 10)
    before = {w.name for w in windows(app)}
    action = item.queryAction()
    try:
        action.doAction(0)
    except Exception:  # a modal window answers the call only when it closes
        pass
    title = label.rstrip(".")
    return wait_for(f"a window opened by {label!r}",
                    lambda: next((w for w in windows(app)
                                  if w.name not in before or w.name == title), None), 20)


def main():
    app = application(sys.argv[1])
    wait_for("the main window",
             lambda: next((w for w in windows(app) if w.getRole() == pyatspi.ROLE_FRAME), None), 20)
    for label in sys.argv[2:]:
        open_window(app, label)
    failures = 0
    for window in windows(app):
        missing = unnamed(window)
        # The pages of a tab widget show their controls only when chosen: each in turn.
        tabs = [node for node, _ in nodes(window) if node.getRole() == pyatspi.ROLE_PAGE_TAB]
        for tab in tabs:
            try:
                tab.queryAction().doAction(0)
            except Exception:
                continue
            time.sleep(0.3)
            missing += [path for path in unnamed(window) if path not in missing]
        count = sum(1 for node, _ in nodes(window) if node.getRole() in INTERACTIVE)
        title = f"{window.getRoleName()} {window.name!r}"
        if missing:
            failures += 1
            print(f"{title}: {len(missing)} of {count} controls have no name:")
            for path in missing:
                print(f"  {path}")
        else:
            print(f"{title}: every one of its {count} controls has a name")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
