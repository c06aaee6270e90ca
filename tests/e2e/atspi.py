"""What a screen reader sees of the game, through AT-SPI: its accessible tree, and the changes of the
playfield's description while keys are pressed.

    atspi.py tree                       prints "role|name|description" of every object of the game
    atspi.py watch SECONDS KEY...       presses the keys (xdotool), then prints every description the
                                        playfield announced within SECONDS, one a line, then "now|TEXT"
    atspi.py shown TS CONTEXT SOURCE    prints the text a translation file gives a source text, as an
                                        accessible name shows it (without its access key's "&")
    atspi.py left ROLE NAME             prints the screen x of the first object of that role and name
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

APPLICATION = "Vornidel"


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == APPLICATION:
            return child
    return None


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def playfield(app):
    for node in walk(app):
        if node.getRoleName() == "filler" and node.name:
            return node
    return None


def tree():
    app = application()
    if app is None:
        sys.exit("no application named " + APPLICATION)
    for node in walk(app):
        print(f"{node.getRoleName()}|{node.name}|{node.description}")


def watch(seconds, keys):
    app = application()
    if app is None:
        sys.exit("no application named " + APPLICATION)
    field = playfield(app)
    if field is None:
        sys.exit("no named playfield")
    heard = []

    # Qt's event says which object changed; its text is read at once, as a screen reader reads it.
    def changed(event):
        if event.source == field:
            heard.append(event.any_data if isinstance(event.any_data, str) else field.description)

    pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-description")
    GLib.timeout_add(300, lambda: subprocess.run(["xdotool", "key", *keys]) and False)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    for text in heard:
        print(text)
    print("now|" + field.description)


def shown(ts, context, source):
    import xml.etree.ElementTree as ElementTree
    for ctx in ElementTree.parse(ts).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == source:
                print(message.findtext("translation").replace("&", ""))
                return
    sys.exit(f"{ts}: no {context} '{source}'")


def left(role, name):
    app = application()
    if app is None:
        sys.exit("no application named " + APPLICATION)
    for node in walk(app):
        if node.getRoleName() == role and node.name == name:
            print(node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
            return
    sys.exit(f"no {role} named '{name}' among: " + ", ".join(f"{n.getRoleName()}:{n.name}" for n in walk(app)))


if __name__ == "__main__":
    if sys.argv[1] == "tree":
        tree()
    elif sys.argv[1] == "left":
        left(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "shown":
        shown(*sys.argv[2:5])
    else:
        watch(float(sys.argv[2]), sys.argv[3:])
