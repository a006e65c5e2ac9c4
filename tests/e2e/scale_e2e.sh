#!/usr/bin/env bash
# scale_e2e.sh -- on a 2560 x 1600 screen the window opens at twice the picture, 1600 x 1216, and
# the real mouse's clicks land on the game's buttons at twice their positions; presents that
# draw only what changed leave the window as a new display's first present shows it; F11 switches
# to full screen and back at once, saving the flag on the settings file's second line each time.
screen_size=2560x1600
source "$(dirname "$0")/common.sh"
settings="$work/data/optionen.txt"

start_game
geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$geometry" = "1600x1216" ] || { echo "client area $geometry, expected 1600x1216"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
# A hovered row draws its guests beside it. The pointer rests where a new display puts it, the
# centre, then on "Highscore", then across the other rows and back: the window changes with it,
# and returns to what it showed.
grab() { "$grab_window" "$window" "$work/$1.png"; }
settled() { # grabs $1 until two grabs in a row agree, within 20 s
  grab "$1"
  for _ in $(seq 100); do
    sleep 0.2
    grab settling
    cmp -s "$work/$1.png" "$work/settling.png" && return 0
    mv "$work/settling.png" "$work/$1.png"
  done
  return 1
}
shows() { # grabs $1 until it is the picture $2 (or, with "not", another one), within 20 s
  local want=0
  [ "$2" = not ] && { want=1; shift; }
  for _ in $(seq 100); do
    settled "$1"
    cmp -s "$work/$1.png" "$work/$2.png"
    [ $? -eq "$want" ] && return 0
    sleep 0.2
  done
  return 1
}
xdotool mousemove --window "$window" 800 608
settled centre
[ "$(pixel 800 460)" != 000000 ] || { echo "the window shows nothing"; exit 1; }
xdotool mousemove --window "$window" 800 352
shows highscore_hovered not centre || { echo "the window did not change"; exit 1; }
for y in 150 300 450 600 750 900 1050 608; do
  xdotool mousemove --window "$window" 800 "$y"
  sleep 0.2
done
shows centre_again centre || { echo "the window did not return to what it showed"; exit 1; }
# "Optionen" and "Übernehmen" share menu row 7 (y = 224 to 256; 448 to 512 in the window): the
# clicks at window y = 480 save the settings only where they count at game y = 240.
click_until_saved "$settings" 800 480
cmp "$settings" <(printf '0.800000012\r\n0\r\n') || { echo "settings not saved"; exit 1; }

# F11 opens the display anew and then saves; the full-screen display first measures its refresh
# for up to a second, so the test waits for each step rather than for a fixed time.
settings_hold() { # settings_hold FLAG: the file holds the start volume and FLAG, within 10 s
  for _ in $(seq 100); do
    cmp -s "$settings" <(printf '0.800000012\r\n%s\r\n' "$1") && return 0
    sleep 0.1
  done
  return 1
}
new_window() { # the newest game window once it differs from $1, within 10 s
  local found=""
  for _ in $(seq 100); do
    found=$(xdotool search --name '^Zedoria$' 2>/dev/null | tail -n 1 || true)
    [ -n "$found" ] && [ "$found" != "$1" ] && break
    sleep 0.1
  done
  echo "$found"
}
# F11 and Escape through the keyboard (XTEST) to the focused game window: their presses close
# that window, and a release sent after them to the same window would find it gone (and for F11
# be lost, leaving SDL to think the key still held).
press() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key "$1"
  sleep 0.3
}
first_window=$window
press F11
window=$(new_window "$first_window")
[ -n "$window" ] && [ "$window" != "$first_window" ] || { echo "F11 did not open the display anew"; exit 1; }
settings_hold 1 || { echo "F11 did not save full screen"; od -c "$settings"; exit 1; }
full_screen_window=$window
press F11
window=$(new_window "$full_screen_window")
settings_hold 0 || { echo "F11 did not save the window"; od -c "$settings"; exit 1; }
geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$geometry" = "1600x1216" ] || { echo "back in a window of $geometry"; exit 1; }
# A new display's first present draws all of the picture: the same as the presents of what changed.
shows new_display centre || { echo "the window differs from a new display's picture"; exit 1; }
press Escape
expect_exit 0
echo "scale e2e: passed"
