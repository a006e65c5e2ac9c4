#!/usr/bin/env bash
# desktop_bench.sh -- the real program's processor use and resident memory under Xvfb (Mesa's
# software renderer), in the title menu and in play, beside a bare SDL window of the same size that
# only clears and swaps 30 times a second, measured in the same run: the window at 1x (a 1024 x 768
# screen), at 2x (2560 x 1600) and at 3x (3840 x 2400), and full screen on a 1024 x 768 screen.
# Then where the memory of play at 1x goes: code, heap, and of the heap the decoded pictures and
# the atlas pages (counted by bench/memory_bench in the same sequence on the offscreen driver).
# Usage: bench/desktop_bench.sh BUILD_FOLDER (with zedoria, bench/bare_window and bench/memory_bench
# built in it).
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=10 # each processor figure is the mean over this many seconds
work=$(mktemp -d /tmp/zedoria-desktop-XXXXXX)

# A copy of the program folder, so that the full-screen row's settings file stays out of the build.
cp "$build/zedoria" "$work/zedoria"
ln -s "$build/gfx" "$work/gfx"
ln -s "$build/sfx" "$work/sfx"
mkdir -p "$work/data"
cp "$build"/data/*.txt "$build"/data/*.dat "$work/data/" 2>/dev/null || true
# The sounds are mixed, as on a desktop, into SDL's disk driver's file (a machine without a
# sound card has no other device); their cost is part of the program's.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"

xvfb_pid=""
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_screen() { # start_screen WIDTHxHEIGHT: an Xvfb screen of that size becomes $DISPLAY
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

stop_screen() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# Processor time of the process (every thread, user and system) over $seconds, in % of one core.
cpu_percent() {
  local pid=$1 ticks before after
  ticks=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * d / t / s}'
}

# Resident memory in MB: all of it, anonymous (the heap and the renderer's buffers), mapped from
# files (code and data of the program and its libraries), shared (the window's image).
memory_mb() {
  awk '/^(VmRSS|RssFile|RssAnon|RssShmem):/ {printf "%.0f ", $2 / 1024}' "/proc/$1/status"
}

wait_for_window() {
  local window=""
  for _ in $(seq 600); do
    window=$(xdotool search --name "$1" 2>/dev/null | tail -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window titled $1 appeared" >&2; exit 1; }
  echo "$window"
}

# Clicks the game pixel (x, y) in the window, wherever the picture lies in it and at its scale.
click_game() {
  local window=$1 x=$2 y=$3 at
  at=$(xwininfo -id "$window" | awk -v x="$x" -v y="$y" '/Width:/ {w = $2} /Height:/ {h = $2} END {
    s = w / 800 < h / 608 ? w / 800 : h / 608
    printf "%d %d", (w - 800 * s) / 2 + (x + 0.5) * s, (h - 608 * s) / 2 + (y + 0.5) * s }')
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $at click 1
}

# measure NAME SCREEN SCALE (0: full screen): one row of figures, and the memory figures of that
# row in $bare_memory and $play_memory.
rows=()
measure() {
  local name=$1 screen=$2 scale=$3 bare game window bare_cpu menu_cpu play_cpu
  start_screen "$screen"
  if [ "$scale" -eq 0 ]; then
    printf '0.800000012\r\n1\r\n' >"$work/data/optionen.txt"
    "$build/bench/bare_window" $((seconds + 10)) full &
  else
    rm -f "$work/data/optionen.txt"
    "$build/bench/bare_window" $((seconds + 10)) $((800 * scale)) $((608 * scale)) &
  fi
  bare=$!
  pids+=("$bare")
  wait_for_window '^bare$' >/dev/null
  sleep 3
  bare_cpu=$(cpu_percent "$bare")
  bare_memory=$(memory_mb "$bare")
  kill "$bare"
  wait "$bare" 2>/dev/null || true

  (cd / && exec "$work/zedoria") &
  game=$!
  pids+=("$game")
  window=$(wait_for_window '^Zedoria$')
  sleep 3 # start-up, and the renderer compiling its shaders in the first frames
  menu_cpu=$(cpu_percent "$game")
  click_game "$window" 400 110 # "Spielen"
  sleep 3
  play_cpu=$(cpu_percent "$game")
  play_memory=$(memory_mb "$game")
  kill "$game"
  wait "$game" 2>/dev/null || true
  stop_screen
  rows+=("$(awk -v n="$name" -v b="$bare_cpu" -v m="$menu_cpu" -v p="$play_cpu" \
    -v bm="${bare_memory%% *}" -v pm="${play_memory%% *}" 'BEGIN {
    printf "%-26s %5.1f %%   %5.1f %% (bare + %4.1f)   %5.1f %% (bare + %4.1f)   %4d / %4d MB",
      n, b, m, m - b, p, p - b, bm, pm }')")
}

measure "window 1x (1024 x 768)" 1024x768 1
bare_1x=$bare_memory
play_1x=$play_memory
measure "window 2x (2560 x 1600)" 2560x1600 2
measure "window 3x (3840 x 2400)" 3840x2400 3
measure "full screen (1024 x 768)" 1024x768 0

echo "processor use in % of a core, beside a bare window of the same size (target: bare + 12 at most)"
echo "screen                     bare window  title menu             play                   resident, bare / play"
printf '%s\n' "${rows[@]}"
pictures=$(cd "$build/bench" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./memory_bench | grep '^play:')
read -r bare_all bare_anon bare_files bare_shared <<<"$bare_1x"
read -r play_all play_anon play_files play_shared <<<"$play_1x"
echo "resident memory in play at 1x: $play_all MB, bare window $bare_all MB: $((play_all - bare_all)) MB more (target: 35 at most)"
echo "  code and data mapped from files: $play_files MB (bare $bare_files MB)"
echo "  heap and the renderer's buffers: $play_anon MB (bare $bare_anon MB)"
echo "  the window's shared image: $play_shared MB (bare $bare_shared MB)"
echo "  of the heap, counted in the same sequence on the offscreen driver: ${pictures#play: }"
