#!/usr/bin/env bash
# keys_e2e.sh -- the real program with the keyboard alone: F1 opens "Anleitung" and Escape leaves
# it, Down and Return start play, D (of W, A, S, D) walks the host, Escape returns to the menu,
# F1 opens "Anleitung" again, and Escape twice ends the program.
source "$(dirname "$0")/common.sh"

start_game
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1
# The same place of a table tile on the "Spielen" bar (row 3) and on the help's first bar (row 2),
# left of its text; in the main view there is floor at the second.
table_tile=$(pixel 200 111)
help_bar() { [ "$(pixel 136 79)" = "$table_tile" ]; }
help_bar && { echo "a bar on row 2 of the main view"; exit 1; }
key F1
help_bar || { echo "F1 did not open the help"; exit 1; }
key Escape
help_bar && { echo "Escape did not leave the help"; exit 1; }

key Down   # "Spielen" highlighted
key Return # and chosen
sleep 1
gauge=$(pixel 700 10) # the contentment gauge on the back wall: the room is shown
[ "$gauge" = "ccff00" ] || { echo "no play after Down and Return (gauge $gauge)"; exit 1; }

host_before=$(pixel 400 330) # on the host, standing in the middle of the floor
sleep 0.5
[ "$(pixel 400 330)" = "$host_before" ] || { echo "the host moved by himself"; exit 1; }
xdotool keydown --window "$window" d
sleep 1
xdotool keyup --window "$window" d
sleep 0.3
[ "$(pixel 400 330)" != "$host_before" ] || { echo "D did not walk the host"; exit 1; }

key Escape # back to the menu
[ "$(pixel 200 111)" = "$table_tile" ] || { echo "Escape did not return to the menu"; exit 1; }
key F1
help_bar || { echo "F1 did not open the help after play"; exit 1; }
key Escape
key Escape
expect_exit 0
echo "keys e2e: passed"
