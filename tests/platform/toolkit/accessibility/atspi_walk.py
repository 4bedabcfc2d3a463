#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real radio as a screen reader sees it, over the real AT-SPI bus.

Starts the accessibility bus in this test's session, runs fmradio with
accessibility on, and walks its tree with pyatspi: reads the player's
station and frequency, presses the Options soft key through its action,
finds the menu's entries by name, stores and names a preset through the
dialogs, and hears the player announce the station when it changes.
Prints each screen's walk (role, name, value) to a11y-walk.txt in the
test artefacts, or to the file given by --walk.
"""
import argparse
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402

TIMEOUT = 10.0
events = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds=0.0):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, test, timeout=TIMEOUT, show=None):
    """Waits until `test` gives something; on a timeout fails, showing the
    walk of `show` (what there was instead)."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        try:
            found = test()
        except GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.05)
    if show is not None:
        seen = []
        walk(show, seen)
        print("\n".join(seen), file=sys.stderr)
    fail("timed out waiting for " + what)


def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except GLib.Error:
        return []


def descendants(acc):
    for child in children(acc):
        if child is None:
            continue
        yield child
        yield from descendants(child)


def role(acc):
    return acc.getRoleName()


def value_of(acc):
    if acc.getRole() == pyatspi.ROLE_TEXT:
        return "'%s'" % acc.queryText().getText(0, -1)
    try:
        v = acc.queryValue()
        return "%g (%g to %g, step %g)" % (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)
    except NotImplementedError:
        return ""


def states(acc):
    s = acc.getState()
    names = []
    for state, word in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_SELECTED, "selected"),
                        (pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_ENABLED, None),
                        (pyatspi.STATE_SHOWING, None)):
        if word and s.contains(state):
            names.append(word)
    if not s.contains(pyatspi.STATE_ENABLED):
        names.append("disabled")
    return names


def line(acc, depth):
    text = "  " * depth + "%s | %s" % (role(acc), acc.name)
    value = value_of(acc)
    if value:
        text += " | value " + value
    marks = states(acc)
    if marks:
        text += " | " + ", ".join(marks)
    return text


def walk(acc, out, depth=0):
    """Writes one line per element that shows: role, name, value, states;
    the element itself first, when `depth` is 0."""
    if depth == 0:
        out.append(line(acc, 0))
        depth = 1
    for child in children(acc):
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        out.append(line(child, depth))
        walk(child, out, depth + 1)


def find(acc, role_name, name=None, contains=None):
    for d in descendants(acc):
        if role(d) != role_name:
            continue
        if name is not None and d.name != name:
            continue
        if contains is not None and contains not in d.name:
            continue
        return d
    return None


def window(app, role_name, name):
    return wait_for("%s '%s'" % (role_name, name),
                    lambda: next((w for w in children(app) if role(w) == role_name and w.name == name
                                  and w.getState().contains(pyatspi.STATE_SHOWING)), None))


def press(acc, action="Press"):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail("%s '%s' offers %s, not %s" % (role(acc), acc.name, names, action))
    actions.doAction(names.index(action))


def soft_key(win, name):
    return wait_for("soft key " + name, lambda: find(win, "push button", name))


def menu_items(key):
    """The entries of the menu the soft key `key` has opened: a pop-up menu is
    no window of the application's, it is the key's child while it shows."""
    menu = wait_for("the options menu", lambda: next((m for m in children(key) if role(m) == "popup menu"
                                                      and m.getState().contains(pyatspi.STATE_SHOWING)), None))
    return menu, {item.name: item for item in children(menu)}


def on_event(event):
    try:
        events.append((event.type, role(event.source), event.source.name, event.detail1))
    except GLib.Error:
        pass


def announcements():
    return [name for (kind, r, name, on) in events
            if kind.startswith("object:state-changed:showing") and r == "notification" and on]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fmradio", required=True)
    parser.add_argument("--walk", help="where the walk goes (default: a11y-walk.txt in $FMRADIO_ARTEFACTS)")
    args = parser.parse_args()
    if not args.walk:
        args.walk = os.path.join(os.environ.get("FMRADIO_ARTEFACTS", "."), "a11y-walk.txt")

    # The accessibility bus of this session (the test runs on a private one).
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    radio = None
    try:
        registry = pyatspi.Registry
        wait_for("the accessibility bus", lambda: registry.getDesktop(0) is not None)
        registry.registerEventListener(on_event, "object:state-changed:showing",
                                       "object:property-change:accessible-name", "focus:")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        radio = subprocess.Popen([args.fmradio], env=env, stdout=subprocess.DEVNULL)
        desktop = registry.getDesktop(0)
        app = wait_for("fmradio on the bus",
                       lambda: next((a for a in children(desktop) if a and a.get_process_id() == radio.pid), None))
        out = []

        # The player: its station and frequency, read as they show.
        player = window(app, "frame", "FM Radio")
        frequency = wait_for("the frequency line", lambda: find(player, "label", contains=" FM"))
        scale = find(player, "slider", "Frequency")
        if scale is None:
            fail("no tuning scale")
        if abs(scale.queryValue().currentValue - float(frequency.name.split()[0])) > 0.001:
            fail("the scale says %g, the line %s" % (scale.queryValue().currentValue, frequency.name))
        announced_before = len(announcements())

        # Tuning through the scale's value, as a screen reader's slider does:
        # the player announces the new frequency and then the station's name.
        scale.queryValue().currentValue = 88.1
        wait_for("the station's name announced",
                 lambda: any("NEWS 88" in a for a in announcements()[announced_before:]), 15)
        wait_for("the RDS name shown", lambda: find(player, "label", "NEWS 88"))
        out.append("== player on 88.1 ==")
        walk(player, out)
        out.append("announced: " + " / ".join(announcements()[announced_before:]))

        # Options, through the soft key's action; the menu's entries by name.
        options = soft_key(player, "Options")
        press(options)
        menu, items = menu_items(options)
        for entry in ("Hide", "Mute [*]", "Scan", "Presets List"):
            if entry not in items:
                fail("no menu entry %s in %s" % (entry, sorted(items)))
        out.append("== options menu ==")
        walk(menu, out)
        press(items["Presets List"])

        # The band chooser, then the preset list of the band.
        chooser = window(app, "dialog", "Station Preset List")
        out.append("== band chooser ==")
        walk(chooser, out)
        press(soft_key(chooser, "Select"))
        presets = wait_for("the preset list", lambda: next(
            (w for w in children(app) if role(w) == "frame" and w.name.endswith("Station Presets")
             and w.getState().contains(pyatspi.STATE_SHOWING)), None))
        wait_for("nine rows", lambda: len([r for r in descendants(presets) if role(r) == "list item"]) == 9)

        # Store the frequency playing into slot 1 from the menu.
        options = soft_key(presets, "Options")
        press(options)
        press(menu_items(options)[1]["Store"])
        stored = window(app, "alert", "Preset Stored")
        out.append("== notice ==")
        out.append("alert | %s | %s" % (stored.name, stored.description))
        walk(stored, out)
        press(soft_key(stored, "OK"))
        wait_for("row 1 holding 88.1", lambda: find(presets, "list item", "1 88.1"))

        # Name it through the name dialog's field.
        press(options)
        press(menu_items(options)[1]["Rename Preset"])
        dialog = window(app, "dialog", "Preset Name")
        field = wait_for("the name field", lambda: find(dialog, "text"))
        if field.name != "Enter Preset Name:":
            fail("the field is named '%s'" % field.name)
        field.queryEditableText().setTextContents("NEWS")
        out.append("== name dialog ==")
        walk(dialog, out)
        press(soft_key(dialog, "Save"))
        wait_for("row 1 named", lambda: find(presets, "list item", "1 NEWS"))
        out.append("== preset list ==")
        walk(presets, out)

        # Back to the player: the station line says the preset's name and number.
        press(soft_key(presets, "Back"))
        wait_for("the station line", lambda: find(player, "label", contains="NEWS, preset 1"), show=player)

        # Another station: announced once, with its name.
        announced_before = len(announcements())
        press(find(player, "push button", "Tune up"))
        wait_for("88.2 announced", lambda: any("88.2 FM" in a for a in announcements()[announced_before:]))
        scale.queryValue().currentValue = 96.7
        wait_for("CITY FM announced",
                 lambda: any("CITY FM" in a for a in announcements()[announced_before:]), 15)
        # The RadioText scrolls; nothing more is said while the station plays on.
        settled = len(announcements())
        pump(2.5)
        extra = announcements()[settled:]
        if any("CITY FM" in a for a in extra) or len(extra) > 1:
            fail("said again while nothing changed: %s" % extra)
        out.append("== player on 96.7 ==")
        walk(player, out)
        out.append("announced: " + " / ".join(announcements()[announced_before:]))

        with open(args.walk, "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")
        print("walk written to " + args.walk, file=sys.stderr)
    finally:
        if radio:
            radio.terminate()
            try:
                radio.wait(10)
            except subprocess.TimeoutExpired:
                radio.kill()
        bus.terminate()
        bus.wait()


if __name__ == "__main__":
    main()
