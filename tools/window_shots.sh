#!/usr/bin/env bash
# Screenshots of the main window as a user sees it, under Xvfb and openbox:
# the smallest size, the designed size and maximised, at scale 1 and 2, and
# For looking at layout changes; not a test. Needs wmctrl besides what
# ./dev installs.
#   tools/window_shots.sh [OUT_DIR]     (default: build/shots)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/build/shots}
kirogi=$root/build/app/kirogi
closer=$root/build/tests/e2e/x11_close
mkdir -p "$out"
source "$root/tests/e2e/lib.sh"
need_tools Xvfb xdotool openbox import wmctrl

# shoot NAME SCALE WIDTH HEIGHT [max]
shoot() {
  local name=$1 scale=$2 w=$3 h=$4 how=${5:-}
  local screen="1280x1024"
  [ "$scale" = 2 ] && screen="2560x2048"
  Xvfb -displayfd 5 -screen 0 "${screen}x24" -nolisten tcp 5>"$tmp/display" 2>/dev/null &
  xvfb=$!
  until_true 10 test -s "$tmp/display"
  export DISPLAY=":$(head -n1 "$tmp/display")" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
  rm -f "$tmp/display"
  start_openbox
  rm -rf "$tmp/user"
  mkdir -p "$tmp/user/home" && mkdir -m 700 "$tmp/user/runtime"
  HOME="$tmp/user/home" XDG_DATA_HOME="$tmp/user/data" XDG_CONFIG_HOME="$tmp/user/config" \
    XDG_RUNTIME_DIR="$tmp/user/runtime" start_kirogi
  if [ "$how" = max ]; then
    wmctrl -i -r "$win" -b add,maximized_vert,maximized_horz
  else
    xdotool windowsize "$win" $((w * scale)) $((h * scale))
  fi
  sleep 1.5
  import -window root "$out/$name.png"
  stop
  kill "$wm" "$xvfb" 2>/dev/null
  wait "$wm" "$xvfb" 2>/dev/null
  wm= xvfb=
}

shoot min-1 1 800 640
shoot default-1 1 840 720
shoot max-1 1 0 0 max
shoot min-2 2 800 640
shoot default-2 2 840 720
shoot max-2 2 0 0 max
echo "screenshots in $out"
