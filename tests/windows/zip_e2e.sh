#!/usr/bin/env bash
# zip_e2e.sh BUILD LINUX-BUILD -- the portable zip as a user unpacks it: zedoria.exe opens a
# window "Zedoria" whose title menu has exactly the Linux program's pixels, in English where the
# user's interface is English and in German where the saved choice beside it says so;
# "Optionen" and "Übernehmen" write the 16-byte data\optionen.txt beside it, Escape ends it with
# status 0, and its log says nothing.
source "$(dirname "$0")/wine_common.sh" "$@"

# The Linux program's title menu in each language, for the reference pictures.
for language in de en; do
  start_game env LANGUAGE=$language "$work/zedoria"
  grab_settled "$work/linux-$language.png"
  key Escape
  expect_exit 0
done

# No tolerance: both programs raster the same DejaVu Sans file with the same FreeType and draw
# through the same Mesa (llvmpipe) on the same X server.
unzip -q "$zip" -d "$work/unpacked"
folder="$work/unpacked/zedoria-$version-windows-x64"
for language in en de; do # Wine's English interface first, then a choice saved beside the game
  [ $language = en ] || printf 'language=de\r\n' >"$folder/data/zedoria.cfg"
  start_windows_game "$folder/zedoria.exe"
  grab_settled "$work/windows-$language.png"
  cmp -s "$work/linux-$language.png" "$work/windows-$language.png" ||
    { echo "the title menu ($language) differs from the Linux program's"; exit 1; }
  [ $language = de ] || end_windows_game_with Escape 0
done

printf '0.800000012\r\n0\r\n' >"$work/expected"
click_until_saved "$folder/data/optionen.txt" 400 240
cmp "$folder/data/optionen.txt" "$work/expected" ||
  { echo "data\\optionen.txt differs:"; od -c "$folder/data/optionen.txt"; exit 1; }
end_windows_game_with Escape 0
[ ! -s "$log" ] || { echo "the log is not empty:"; cat "$log"; exit 1; }
echo "zip e2e: passed"
