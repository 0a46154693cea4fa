#!/usr/bin/python3
# Walks the program's tree on the accessibility bus as Orca sees it: every control shown has a
# role and a name, the keyboard starts on the pages, the terminal and a grid row read as text.
# Prints what fails and exits 1; 2 when the program never appears.
import sys
import time

import pyatspi
from gi.repository import GLib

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


def find(node, role, name=None, depth=0):
    try:
        if node.getRoleName() == role and (name is None or (node.name or '').startswith(name)):
            return node
        count = node.childCount
    except Exception:
        return None
    if depth > 30 or role != 'table' and node.getRoleName() == 'table':
        return None
    for i in range(min(count, 500)):
        child = node.getChildAtIndex(i)
        found = find(child, role, name, depth + 1) if child is not None else None
        if found is not None:
            return found
    return None


def focused(node, depth=0):
    """The control that has the keyboard focus, as a screen reader is told of it."""
    try:
        state = node.getState()
        role = node.getRoleName()
        count = node.childCount
    except Exception:
        return None
    # A page tab reads as focused whenever it is the current one.
    if state.contains(pyatspi.STATE_FOCUSED) and role not in ('frame', 'filler', 'panel', 'page tab'):
        return node
    if depth > 30 or role in ('table', 'list', 'tree', 'tree table'):
        return None
    for i in range(min(count, 500)):
        child = node.getChildAtIndex(i)
        found = focused(child, depth + 1) if child is not None else None
        if found is not None:
            return found
    return None


def focus_moves(seconds):
    """What tells the screen reader the focus went somewhere, for `seconds`."""
    moved = []

    def heard(event):
        if event.detail1 == 1:
            try:
                moved.append('%s %s' % (event.source.getRoleName(), event.source.name or ''))
            except Exception:
                moved.append('?')

    pyatspi.Registry.registerEventListener(heard, 'object:state-changed:focused')
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, 'object:state-changed:focused')
    return moved


def first_row_of_all(app, seconds):
    """The first row of "All" as a screen reader reads it, once the node's spots have come."""
    tabs = find(app, 'page tab list')
    if tabs is None:
        return None
    # As a screen reader switches a page: the tab's own action.
    tab = tabs.getChildAtIndex(1)
    actions = tab.queryAction()
    actions.doAction(0)
    end = time.time() + seconds
    while time.time() < end:
        table = find(app, 'table', 'All')
        if table is not None:
            grid = table.queryTable()
            if grid.nRows > 0:
                return grid.getAccessibleAt(0, 0).name
        time.sleep(0.3)
    return None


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
    # The start leaves a screen reader on the pages' tabs, with a place to go on from.
    focus = focused(app)
    print('the focus is on: %s' % ('nothing' if focus is None else focus.getRoleName() + ' ' + (focus.name or '')))
    if focus is None or focus.getRoleName() != 'page tab list':
        print('the start left the keyboard nowhere')
        return 1
    # Spots come and the side lists follow the newest calls; the operator presses nothing, so
    # nothing may tell the screen reader the focus moved.
    moved = focus_moves(6)
    print('focus moves told while nothing was pressed: %d' % len(moved))
    for m in moved[:5]:
        print('  ' + m)
    if moved:
        return 1
    # The terminal reads as text: the lines in sight, the node's spots among them.
    terminal = find(app, 'text', 'Terminal')
    seen_text = terminal.queryText().getText(0, -1) if terminal is not None else ''
    print('the terminal reads %d characters, %d lines' % (len(seen_text), seen_text.count('\n') + 1))
    if 'DX de ' not in seen_text:
        print('the terminal does not read as its text')
        return 1
    row = first_row_of_all(app, 20)
    print('the first row of All reads: %s' % row)
    # "K1ABC, 14025.0, CW 15 dB 22 WPM CQ, heard just now, by DL1XX-#": the spot in one sentence.
    if row is None or ', by ' not in row or row.count(', ') < 2:
        print('a grid row does not read as its spot')
        return 1
    return 1 if nameless else 0


sys.exit(main())
