"""A desktop notification service on a message bus of its own, which nothing else can reach.

Usage: notification_service.py. It prints the bus's address, and then a line of JSON for each call it hears:
["Notify", app name, icon, desktop entry, summary, body, id] or ["CloseNotification", id]. The desktop
entry is the hint of that name, null without one. It ends when nobody reads it any more.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
PATIENCE_SECONDS = 60

# No service folders, so that the bus starts nobody else's notification service.
CONFIG = """<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>"""


class Service(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.last_id = 0

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, lifetime):
        self.last_id += 1
        entry = hints.get("desktop-entry")
        tell(["Notify", str(app), str(icon), None if entry is None else str(entry), str(summary), str(body),
              self.last_id])
        return self.last_id

    @dbus.service.method(NAME, in_signature="u")
    def CloseNotification(self, id):
        tell(["CloseNotification", int(id)])


def tell(call):
    print(json.dumps(call), flush=True)


def main():
    folder = tempfile.TemporaryDirectory()
    config = Path(folder.name) / "bus.conf"
    config.write_text(CONFIG.format(folder=folder.name))
    daemon = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address=1", f"--config-file={config}"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = daemon.stdout.readline().strip()

    DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(address)
    name = dbus.service.BusName(NAME, bus)
    service = Service(bus)
    print(address, flush=True)

    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdout, GLib.IO_ERR | GLib.IO_HUP, lambda *_: loop.quit())
    GLib.timeout_add_seconds(PATIENCE_SECONDS, loop.quit)
    loop.run()
    del service, name
    bus.close()
    daemon.terminate()
    daemon.wait()


main()
