#!/usr/bin/env bash
# zip_e2e.sh BUILD LINUX-BUILD -- the portable zip as a user unpacks it: zedoria.exe opens a
# window "Zedoria" whose title menu has exactly the Linux program's pixels, "Optionen" and
# "Übernehmen" write the 16-byte data\optionen.txt beside it, Escape ends it with status 0, and
# its log says nothing.
source "$(dirname "$0")/wine_common.sh" "$@"

start_game # the Linux program, for the reference picture
grab_settled "$work/linux.png"
key Escape
expect_exit 0

unzip -q "$zip" -d "$work/unpacked"
folder="$work/unpacked/zedoria-$version-windows-x64"
start_windows_game "$folder/zedoria.exe"
grab_settled "$work/windows.png"
# No tolerance: both programs raster the same DejaVu Sans file with the same FreeType and draw
# through the same Mesa (llvmpipe) on the same X server.
cmp -s "$work/linux.png" "$work/windows.png" ||
  { echo "the title menu differs from the Linux program's"; exit 1; }

printf '0.800000012\r\n0\r\n' >"$work/expected"
click_until_saved "$folder/data/optionen.txt" 400 240
cmp "$folder/data/optionen.txt" "$work/expected" ||
  { echo "data\\optionen.txt differs:"; od -c "$folder/data/optionen.txt"; exit 1; }
key Escape
expect_exit 0
[ ! -s "$log" ] || { echo "the log is not empty:"; cat "$log"; exit 1; }
echo "zip e2e: passed"
