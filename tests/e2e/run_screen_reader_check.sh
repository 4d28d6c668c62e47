#!/usr/bin/env bash
# Runs the screen-reader check on a private X server with the openbox window
# manager and a D-Bus session of its own, where the accessibility bus starts
# on demand. Exits 77 (skipped) with a message where a tool is missing.
set -u
game=$1
check=$(dirname "$0")/screen_reader_check.py
for tool in xvfb-run xdotool openbox dbus-run-session /usr/bin/python3; do
  if ! command -v $tool >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done
if ! [ -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIPPED: at-spi2-core is not installed"
  exit 77
fi
# The game in English, whatever language the machine runs in.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8 LANG=C.UTF-8
# The session bus's own notices (activations, limits) are not the check's.
exec xvfb-run -a -s "-screen 0 1280x1000x24" dbus-run-session -- \
  bash -c 'openbox --sm-disable >/dev/null 2>&1 & exec /usr/bin/python3 "$0" "$1"' "$check" "$game" 2> >(grep -v "dbus-daemon\|SpiRegistry" >&2)
