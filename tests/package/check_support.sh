# What the package checks share, read with `source`: require_tools TOOL...
# exits 77 (skipped) when one of them is not installed here; problem MESSAGE
# reports a failure and lets the check go on, ending with `exit $failed`.
failed=0
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (tools/setup installs it)"
      exit 77
    fi
  done
}
problem() {
  echo "FAIL: $*"
  failed=1
}
