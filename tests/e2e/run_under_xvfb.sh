#!/usr/bin/env bash
# Runs the real-window test on a private X server with the openbox window
# manager. Exits 77 (skipped) with a message when no X server can be started
# here.
set -u
test_program=$1
for tool in xvfb-run xdotool xprop xwininfo openbox wmctrl; do
  if ! command -v $tool >/dev/null; then
    echo "SKIPPED: $tool is not installed (tools/setup installs it)"
    exit 77
  fi
done
screen="-screen 0 1600x1000x24"
if ! xvfb-run -a -s "$screen" true >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb cannot start on this machine"
  exit 77
fi
# Sanitizer builds: leaks of the system libraries behind the X platform are not ours.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The game in English, whatever language the machine runs in.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8 LANG=C.UTF-8
# The window manager's own messages (no menu file) are not the test's.
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "$screen" \
  bash -c 'openbox --sm-disable >/dev/null 2>&1 & exec "$0"' "$test_program"
