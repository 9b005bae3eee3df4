#!/usr/bin/env bash
# The Hanja command and the kanji page end to end: the real program under its
# own Xvfb server and window manager, real keys and mouse clicks. 기 typed,
# F1, page switch "３", the first cell replaces the syllable with 豈 U+8C48;
# on the kanji page a Japanese text, Enter, Enter gives its Hangul readings.
#   hanja_e2e.sh KIROGI X11_CLOSE X11_CLIP
# With KIROGI_SHOT_DIR set, screenshots of the pages are saved there.
set -uo pipefail

kirogi=$1 closer=$2 clip=$3

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools Xvfb xdotool openbox xclip xwininfo
export LC_ALL=C.UTF-8
start_xvfb
unset KIROGI_DATA_DIR QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
start_openbox

private_user
# Pronunciations as IPA, so the "発音記号" page stands beside the panel.
printf 'YHangulFlg,0\r\n' >"$sys/Kirogi6.rng"

field_text() {
  key ctrl+a ctrl+c
  "$clip" get
}

# click X Y: a left click at a point of the window's client area. The points
# below belong to the window's first-start size (840 x 720).
click() {
  local ax ay
  ax=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print $4}')
  ay=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/ {print $4}')
  xdotool mousemove $((ax + $1)) $((ay + $2)) click 1
}

start_kirogi || { fail "the program shows its window"; exit 1; }
check "the window has its first-start size" \
  [ "$(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')" = 840x720 ]

echo "== 기, F1, switch ３, first cell"
put_text '기'
until_true 5 [ "$(field_text)" = '기' ]
key End F1
sleep 0.5
shot hanja-page-1
click 698 129 # switch "３"
sleep 0.5
shot hanja-page-3
click 451 182 # cell 9, the first Hanja of the page
sleep 0.3
got=$(field_text)
check "the first Hanja of page ３ replaced 기 ($got)" [ "$got" = $'\u8C48' ]

echo "== the kanji page: Enter, Enter"
click 370 474 # the tab "漢字ハングル変換"
sleep 0.5
put_text '不足会議楽咲ア椋'
sleep 0.3
key Return
sleep 0.2
key Return
sleep 0.3
shot kanji-page
got=$(field_text)
check "Enter, Enter gives 부족회의(요락악낙)소ア(량양) ($got)" [ "$got" = '부족회의(요락악낙)소ア(량양)' ]

stop
check "the program ends with 0 after closing" [ $? -eq 0 ]
finish
