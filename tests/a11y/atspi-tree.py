#!/usr/bin/python3
# Walks the program's tree on the accessibility bus as Orca sees it: every control shown has a
# role and a name. Prints what has none and exits 1; 2 when the program never appears.
import sys
import time

import pyatspi

# Roles a screen reader lets the operator act on or read.
CONTROLS = {
    'push button', 'toggle button', 'check box', 'radio button', 'combo box', 'text', 'entry',
    'password text', 'spin button', 'slider', 'list', 'table', 'tree', 'tree table', 'page tab',
}


def find_application(name, seconds):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    return None


def walk(node, path, found, seen, depth=0):
    try:
        role = node.getRoleName()
        name = (node.name or '').strip()
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
        count = node.childCount
    except Exception:
        return
    here = path + '/' + role + (':' + name[:24] if name else '')
    if showing and role in CONTROLS:
        seen.append(here)
        if not name:
            found.append(here)
    # Table cells and list items are the views' own; their rows are read through the view.
    if depth > 30 or role in ('table', 'list', 'tree', 'tree table'):
        return
    for i in range(min(count, 500)):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, here, found, seen, depth + 1)


def main():
    app = find_application(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 30)
    if app is None:
        print('the program did not appear on the accessibility bus')
        return 2
    # The window fills in as it is laid out: walk until two walks agree.
    last = None
    for _ in range(10):
        nameless, seen = [], []
        for i in range(app.childCount):
            walk(app.getChildAtIndex(i), '', nameless, seen)
        if last == len(seen):
            break
        last = len(seen)
        time.sleep(0.5)
    print('controls shown: %d, without a name: %d' % (len(seen), len(nameless)))
    for n in nameless:
        print('  ' + n)
    if len(seen) < 30:
        print('too few controls: the window is not the program\'s')
        return 1
    return 1 if nameless else 0


sys.exit(main())
