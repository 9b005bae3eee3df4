#!/usr/bin/env bash
# IPA typing end to end: the real program in IPA mode (reading Hangul off in
# the settings file) under its own Xvfb server, real key events into the
# pronunciation line, its text read back through the clipboard.
#   ipa_panel_e2e.sh KIROGI X11_CLOSE X11_CLIP
# With KIROGI_SHOT_DIR set, screenshots of the panel with the A and @ lists
# open are saved there, at the designed and the smallest window size, and
# of the N and U lists at the smallest.
set -uo pipefail

kirogi=$1 closer=$2 clip=$3

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools Xvfb xdotool openbox
export LC_ALL=C.UTF-8
start_xvfb
unset KIROGI_DATA_DIR QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
start_openbox || { echo "openbox did not start"; exit 1; }

u="$tmp/user"
mkdir -p "$u/home" "$u/config"
mkdir -m 700 "$u/runtime"
export HOME="$u/home" XDG_DATA_HOME="$u/data" XDG_CONFIG_HOME="$u/config" XDG_RUNTIME_DIR="$u/runtime"
sys="$u/data/Norvale/Kirogi/Sys"
mkdir -p "$sys"
printf 'YHangulFlg,0\r\nKanaFlg,0\r\n' >"$sys/Kirogi6.rng"

# The pronunciation line's whole text, through the clipboard; the caret
# goes back to the end.
line_text() {
  key ctrl+a ctrl+c End
  "$clip" get
}
# keys_give EXPECTED KEY...: from an empty line, the keys leave EXPECTED.
# A hyphen typed last (no panel key) keeps the line from being empty, which
# would leave the clipboard as it was.
keys_give() {
  local expected=$1
  shift
  key F2
  key "$@" minus
  local got
  got=$(line_text)
  check "$* gives '$expected' (line '$got')" [ "$got" = "$expected-" ]
}

start_kirogi || { fail "the program shows its window"; exit 1; }
xdotool windowsize --sync "$win" 840 720
# From the Korean text area back to the pronunciation line above it.
key shift+Tab

keys_give "æ" shift+a 3
keys_give "æ" shift+a space space Return
keys_give "a" shift+a Left Return
keys_give "ɑ" shift+a Right Right Right Return
keys_give "a" a
keys_give "" shift+q 5
keys_give "" shift+q space Left Right Return
keys_give "" shift+n 0
keys_give "x" shift+e x
keys_give "ŋ" shift+n 1
keys_give "ˀk" slash 2 shift+k 1
keys_give "ːˈ" colon 1 bracketright 2

key F2 shift+a
sleep 0.5
shot ipa-A-840x720
key Escape F2 at
sleep 0.5
shot ipa-at-840x720
key Escape F2
xdotool windowsize --sync "$win" 800 640
sleep 0.5
key shift+a
sleep 0.5
shot ipa-A-800x640
key Escape F2 at Right
sleep 0.5
shot ipa-at-800x640
# The longest note of all (ŋ) and the list with the small superscripts.
for k in n u; do
  key Escape F2 "shift+$k"
  sleep 0.5
  shot "ipa-${k^^}-800x640"
done
key Escape
stop
check "the program ends with 0 after closing" [ $? -eq 0 ]
finish
