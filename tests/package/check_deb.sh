#!/usr/bin/env bash
# Makes the Debian package from the build, has lintian check it, and looks
# inside: the layout the game runs from, the files desktops read, and the
# dependencies.
#   check_deb.sh CPACK CPACK_CONFIG OUT_DIR VERSION ID
# Exits 77 (skipped) when the Debian tools are not installed here.
set -u
cpack=$1 config=$2 out=$3 version=$4 id=$5
source "$(dirname "$0")/check_support.sh"
require_tools dpkg-deb dpkg-shlibdeps file lintian

rm -rf "$out"
if ! "$cpack" --config "$config" -B "$out" >"$out.log" 2>&1; then
  cat "$out.log"
  echo "FAIL: cpack could not make the package"
  exit 1
fi
deb=$out/velmo-reversi_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; ls "$out"; exit 1; }

# Lintian: no error and no warning; the notes it makes besides are printed.
lintian --display-info --fail-on error,warning "$deb" >"$out.lintian" 2>&1
lintian_status=$?
grep -v '^running with root privileges' "$out.lintian"
[ $lintian_status -eq 0 ] || problem "lintian reports errors or warnings"

# The dependencies: the libraries found by dpkg-shlibdeps and those loaded at
# run time.
depends=$(dpkg-deb -f "$deb" Depends)
for wanted in libqt6widgets6 libsdl2-mixer-2.0-0 qt6-qpa-plugins timgm6mb-soundfont; do
  [[ "$depends" == *"$wanted"* ]] || problem "the package does not depend on $wanted: $depends"
done

# The layout: the game with its sounds and help in one folder, reached
# through the link on the games' search path.
root=$out/root
dpkg-deb -x "$deb" "$root"
game=$root/usr/lib/velmo-reversi
[ "$(readlink -f "$root/usr/games/reversi")" = "$(readlink -f "$game/reversi")" ] ||
  problem "/usr/games/reversi does not lead to /usr/lib/velmo-reversi/reversi"
for file in reversi Reversi.hlp Click1.wav Click2.wav Error2.wav Win.wav Loss.wav; do
  [ -f "$game/$file" ] || problem "/usr/lib/velmo-reversi/$file is missing"
done
# The desktop entry starts the game by that link.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root/usr/share/applications/$id.desktop")
[ -n "$command" ] && [ -x "$root/usr/games/$command" ] ||
  problem "the desktop entry runs '$command', which is not the game's link in /usr/games"
answer=$("$root/usr/games/reversi" --version 2>&1)
[ "$answer" = "Velmo Reversi $version" ] || problem "reversi --version says '$answer'"

# What desktops read, all named by the game's id.
share=$root/usr/share
for file in applications/$id.desktop metainfo/$id.metainfo.xml icons/hicolor/scalable/apps/$id.svg \
  icons/hicolor/16x16/apps/$id.png icons/hicolor/32x32/apps/$id.png icons/hicolor/48x48/apps/$id.png \
  icons/hicolor/256x256/apps/$id.png man/man6/reversi.6.gz doc/velmo-reversi/copyright \
  doc/velmo-reversi/changelog.gz; do
  [ -f "$share/$file" ] || problem "/usr/share/$file is missing"
done
for url in $(grep -o '<image>[^<]*</image>' "$share/metainfo/$id.metainfo.xml" | sed 's|<image>\(.*\)</image>|\1|'); do
  [ -f "$share/velmo-reversi/screenshots/$(basename "$url")" ] ||
    problem "the screenshot $url is not installed in /usr/share/velmo-reversi/screenshots"
done

exit $failed
