#!/usr/bin/env bash
# The main window's place across restarts under a window manager: the stored
# position is the frame's and comes back as the frame's, so the window does
# not creep by its title bar.
#   geometry_e2e.sh KIROGI X11_CLOSE
set -uo pipefail

kirogi=$1 closer=$2

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools Xvfb xdotool openbox xprop xwininfo
start_xvfb
start_openbox || { echo "openbox did not start"; exit 1; }

mkdir -p "$tmp/home" "$tmp/config"
mkdir -m 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
sys="$tmp/data/Norvale/Kirogi/Sys"
rng="$sys/Kirogi6.rng"
mkdir -p "$sys"
printf 'MainRestoreFlg,1\r\nMainFrmLeft,120\r\nMainFrmTop,60\r\nMainFrmWidth,840\r\nMainFrmHeight,640\r\n' >"$rng"

value() { grep -a "^$1," "$rng" | head -n1 | cut -d, -f2 | tr -d '\r'; }
# The top left corner of the window's frame on the screen: the inside's
# corner less the frame the window manager draws around it.
frame_corner() {
  local x y left top
  x=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')
  read -r left _ top _ < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - ${left:-0})),$((y - ${top:-0}))"
}

at_stored() { [ "$(frame_corner)" = "120,60" ]; }

corners=()
for run in 1 2 3 4 5 6; do
  start_kirogi || { fail "start $run shows the window"; break; }
  # The window manager's frame is known a moment after the window shows.
  until_true 5 at_stored
  corners+=("$(frame_corner)")
  stop
  check "run $run stores the frame at 120,60" [ "$(value MainFrmLeft),$(value MainFrmTop)" = "120,60" ]
done
echo "frame corners: ${corners[*]}"
check "the frame stands where it was stored at every start" \
  [ "$(printf '%s\n' "${corners[@]}" | sort -u)" = "120,60" ]
finish
