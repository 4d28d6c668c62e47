#!/usr/bin/env bash
# Checks the files that desktops read: the desktop entry, the software-centre
# description and the manual page pass their validators, are all named by
# the game's one id, and give the game's one version.
#   check_desktop_files.sh ID VERSION DESKTOP METAINFO MANPAGE VERSION_H SCREENSHOTS CHANGELOG
# Exits 77 (skipped) when a validator is not installed here.
set -u
id=$1 version=$2 desktop=$3 metainfo=$4 manpage=$5 version_h=$6 screenshots=$7 changelog=$8
source "$(dirname "$0")/check_support.sh"
require_tools desktop-file-validate appstreamcli man

# The validators, each with what it said.
desktop-file-validate "$desktop" || problem "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" || problem "appstreamcli rejects $metainfo"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || problem "man warns about $manpage: $man_warnings"

# One id: the desktop entry's file name and icon, the description's id and
# the entry it launches, and the desktop name the window reports.
[ "$(basename "$desktop")" = "$id.desktop" ] || problem "the desktop entry is not named $id.desktop"
grep -qx "Icon=$id" "$desktop" || problem "the desktop entry's icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || problem "the description's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  problem "the description does not launch $id.desktop"
grep -qx "#define ReversiAppId \"$id\"" "$version_h" || problem "the window's desktop name is not $id"

# One version: the newest release of the description, the package's
# changelog and the manual page's title line.
newest_release=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest_release" = "$version" ] || problem "the newest release is '$newest_release', not $version"
[ "$(head -1 "$changelog" | cut -d' ' -f2)" = "($version)" ] ||
  problem "the changelog's newest entry is not $version: $(head -1 "$changelog")"
grep -q "^\.TH REVERSI 6 .*\"Velmo Reversi $version\"" "$manpage" || problem "the manual page is not of $version"

# Every screenshot the description names is one of ours, a PNG file.
shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|<image>\(.*\)</image>|\1|')
[ -n "$shots" ] || problem "the description names no screenshot"
for url in $shots; do
  shot="$screenshots/$(basename "$url")"
  [ "$(head -c 8 "$shot" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
    problem "$url is not a PNG file in $screenshots"
done

exit $failed
