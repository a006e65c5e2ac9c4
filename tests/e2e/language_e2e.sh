#!/usr/bin/env bash
# language_e2e.sh -- the real program speaks the system's language: with LANG=en_US.UTF-8 the title
# menu's bars read "Play" and "Quit", with no language set "Spielen" and "Beenden", told apart by
# the width of the dark text on each bar; neither start says anything on standard error.
source "$(dirname "$0")/common.sh"

# The left and right end of the dark (text) pixels on the paper of the bar of menu row $1, in
# window pixels: "LEFT RIGHT", or nothing while the bar shows no paper (the window not yet drawn)
# or no text.
label_span() {
  pixels 128 $((32 * $1 + 6)) 544 16 | awk '{
    for (i = 1; i <= NF; ++i) {
      if (substr($i, 1, 1) < "6" && substr($i, 3, 1) < "6" && substr($i, 5, 1) < "6") {
        if (left == "" || i < left) left = i # each colour part below 0x60: text
        if (i > right) right = i
      }
      if (substr($i, 1, 1) >= "c" && substr($i, 3, 1) >= "c") paper = 1
    }
  } END { if (left != "" && paper) print left + 127, right + 127 }'
}

# Starts the game with the environment given as arguments to env and sets `widths` to the widths
# of the labels of rows 3 ("Spielen") and 9 ("Beenden") in its first menu frames.
measure_labels() {
  start_game env "$@" "$work/zedoria" 2>"$work/stderr"
  local spans=""
  for _ in $(seq 600); do # the menu's first frame, on a busy machine under the sanitizers
    spans="$(label_span 3) $(label_span 9)"
    [ "$(echo $spans | wc -w)" -eq 4 ] && break
    sleep 0.1
  done
  key Escape
  expect_exit 0
  [ ! -s "$work/stderr" ] || { echo "the game said:"; cat "$work/stderr"; exit 1; }
  set -- $spans
  [ $# -eq 4 ] || { echo "the menu showed no labels"; exit 1; }
  widths=($(($2 - $1 + 1)) $(($4 - $3 + 1)))
}

measure_labels
german=("${widths[@]}")
measure_labels LANG=en_US.UTF-8
english=("${widths[@]}")
echo "label widths: \"Spielen\" ${german[0]}, \"Play\" ${english[0]};" \
  "\"Beenden\" ${german[1]}, \"Quit\" ${english[1]}"
# "Play" and "Quit" are far shorter than "Spielen" and "Beenden" in any sans-serif font.
for i in 0 1; do
  [ "${english[$i]}" -lt $((german[i] - 10)) ] || { echo "LANG=en_US.UTF-8 showed no English menu"; exit 1; }
done
echo "language e2e: passed"
