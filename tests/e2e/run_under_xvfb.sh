#!/usr/bin/env bash
# Runs the real-window test on a private X server. Exits 77 (skipped) with a
# message when no X server can be started here.
set -u
test_program=$1
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "SKIPPED: xvfb-run or xdotool is not installed (tools/setup installs them)"
  exit 77
fi
if ! xvfb-run -a -s "-screen 0 1280x1024x24" true >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb cannot start on this machine"
  exit 77
fi
# Sanitizer builds: leaks of the system libraries behind the X platform are not ours.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1280x1024x24" "$test_program"
