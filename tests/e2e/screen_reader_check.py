#!/usr/bin/python3
"""What a screen reader gets from the real game through AT-SPI: the board as
a table of named cells, the cursor's cell as it moves, and the computer's
reply. Runs inside a D-Bus session on an X server with a window manager (see
run_screen_reader_check.sh); exits 77 where the AT-SPI Python bindings are
missing, 1 with the reason on the first thing that is not as expected."""

import os
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:
    print(f"SKIPPED: the AT-SPI Python bindings are missing ({missing})")
    sys.exit(77)

TITLE = "Velmo Reversi"


def fail(reason):
    print("FAILED:", reason)
    sys.exit(1)


context = GLib.MainContext.default()


def pump(seconds):
    """Lets the AT-SPI events in for a while."""
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def find(node, wanted, depth=0):
    if node is None or depth > 40:
        return None
    if wanted(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), wanted, depth + 1)
        if found:
            return found
    return None


def game_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == TITLE:
            return app
    return None


def main():
    exe = sys.argv[1]
    pyatspi.Registry.getDesktop(0)  # brings up the accessibility bus before the game
    folder = tempfile.mkdtemp()
    ini = os.path.join(folder, "reversi.ini")
    with open(ini, "w") as f:
        f.write("[Logic]\nDelay=0\nLevel=1\nFieldSize=8\n[Sound]\nSound=0\n")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen([exe, "--ini", ini], env=env)
    heard = []

    def hear(event):
        source = event.source
        heard.append((event.type, source.getRoleName() if source else "", source.name if source else "",
                      source.description if source else ""))

    pyatspi.Registry.registerEventListener(hear, "focus:", "object:property-change:accessible-description")
    try:
        app = None
        for _ in range(100):
            app = game_application()
            if app:
                break
            pump(0.1)
        if not app:
            fail("the game does not show on the accessibility bus")
        table = None
        for _ in range(50):
            table = find(app, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
            if table:
                break
            pump(0.1)
        if not table or table.name != "Game field":
            fail(f"no table named Game field: {table}")
        cells = table.queryTable()
        if (cells.nRows, cells.nColumns) != (8, 8):
            fail(f"the table has {cells.nRows} x {cells.nColumns} cells")
        expected = {(2, 3): "D3, empty, a legal move", (3, 3): "D4, the computer's piece",
                    (3, 4): "E4, your piece", (0, 0): "A1, empty"}
        for (row, column), name in expected.items():
            cell = cells.getAccessibleAt(row, column)
            if cell.name != name or cell.getRole() != pyatspi.ROLE_TABLE_CELL:
                fail(f"cell {row},{column} is {cell.getRoleName()} '{cell.name}', not '{name}'")
        print("table:", table.name, f"{cells.nRows} x {cells.nColumns};", "D3:", cells.getAccessibleAt(2, 3).name)

        # The cursor starts on D4: Up goes to D3, Enter plays there.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", TITLE, "windowactivate"],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pump(0.5)
        heard.clear()
        subprocess.run(["xdotool", "key", "Up"], check=True)
        pump(1.0)
        focused = [h for h in heard if h[0] == "focus:"]
        if not focused or focused[-1][2] != "D3, empty, a legal move":
            fail(f"Up: the focus went to {focused}")
        print("after Up:", focused[-1][2])

        heard.clear()
        subprocess.run(["xdotool", "key", "Return"], check=True)
        pump(2.0)
        news = [h[3] for h in heard if h[0] == "object:property-change:accessible-description"]
        replies = [n for n in news if n.startswith("Computer: ")]
        if not replies:
            fail(f"Enter: no reply was announced: {heard}")
        reply = replies[-1][len("Computer: "):]
        focused = [h for h in heard if h[0] == "focus:"]
        if not focused or focused[-1][2] != f"{reply}, the computer's piece":
            fail(f"Enter: the focus went to {focused}, not the reply {reply}")
        print("after Enter:", replies[-1] + ";", "focus:", focused[-1][2])
    finally:
        game.terminate()
        game.wait(10)


main()
