#!/usr/bin/env bash
# The transfer end to end: the real program and a rich-text editor of another
# process under Xvfb and openbox. The program records the editor as target
# when it comes to the front, F9 pastes the Korean text into it in each of
# the four modes, and another process reads the clipboard's HTML and RTF.
# The desktop and docks never become the target, a closed target is
# forgotten with the text left on the clipboard, and the paste also works
# without a window manager.
#   transfer_e2e.sh KIROGI X11_CLOSE FOREIGN_EDITOR
# With KIROGI_SHOT_DIR set, screenshots are saved there.
set -uo pipefail

kirogi=$1 closer=$2 editor=$3

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools Xvfb xdotool openbox xclip xprop
export LC_ALL=C.UTF-8
start_xvfb
start_openbox || { echo "openbox did not start"; exit 1; }
unset KIROGI_DATA_DIR QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

private_user

caption() { xdotool getwindowname "$win" 2>/dev/null; }

# holds SECONDS COMMAND...: the command succeeds at every look for that long.
holds() {
  local tenths=$(($1 * 10))
  shift
  for _ in $(seq "$tenths"); do
    "$@" || return 1
    sleep 0.1
  done
}
not() { ! "$@"; }
file_is() { [ -f "$1" ] && [ "$(cat "$1")" = "$2" ]; }
caption_is() { [ "$(caption)" = "$1" ]; }

# start_editor TITLE NAME: a foreign editor reporting to $tmp/NAME; sets
# ed_pid and ed_win.
start_editor() {
  rm -f "$tmp/$2" "$tmp/$2.font"
  "$editor" "$1" "$tmp/$2" >>"$tmp/editor.log" 2>&1 &
  ed_pid=$!
  pids+=("$ed_pid")
  ed_win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$ed_pid" --name "^$1\$" 2>/dev/null | head -n1)
  [ -n "$ed_win" ]
}

# settings LINES: the settings file the next start reads.
settings() { printf '%s\r\n' "$@" >"$sys/Kirogi6.rng"; }

# record TITLE: the window with that title (ed_win) comes to the front and
# the program, behind it, names it in its caption; then the program returns
# to the front, its text area with the focus as before.
record() {
  activate "$ed_win" || return 1
  until_true 5 caption_is "Kirogi  転送先: [ $1 ]" || return 1
  activate "$win"
}


plain=$'한국어 공부\n말'
hex='&#xD55C;&#xAD6D;&#xC5B4; &#xACF5;&#xBD80;&#x000D;&#x000A;&#xB9D0;'
dec='&#54620;&#44397;&#50612; &#44277;&#48512;&#13;&#10;&#47568;'

echo "== F9 before any other window was in front"
settings AutoPasteFlg,1
start_kirogi || { fail "the program shows its window"; exit 1; }
box() { xdotool search --onlyvisible --pid "$pid" --name '^Kirogi$' 2>/dev/null | grep -vx "$win"; }
box_open() { [ -n "$(box)" ]; }
key F9
check "an information box of the program opens" until_true 10 box_open
activate "$(box | head -n1)"
key Return
check "the box closes with Enter" until_true 5 not box_open
check "the caption names no target" caption_is "Kirogi"
stop
check "the program ends with 0" [ $? -eq 0 ]

for mode in 0 1 2 3; do
  case $mode in
    0) expected=$plain what="rich text" ;;
    1) expected=$hex what="hexadecimal references" ;;
    2) expected=$dec what="decimal references" ;;
    3) expected=$plain what="plain text" ;;
  esac
  echo "== mode $mode: $what"
  settings "TransIndex,$mode" AutoPasteFlg,1 BoldFlg,1 UsrMainFontSize,20
  start_editor "Foreign Editor" editor || { fail "the editor shows its window"; continue; }
  start_kirogi || { fail "the program shows its window"; continue; }
  put_text "$plain"
  check "the editor is recorded as target" record "Foreign Editor"
  key F9
  check "F9 pastes exactly the expected text into the editor" until_true 10 file_is "$tmp/editor" "$expected"
  [ "$(cat "$tmp/editor" 2>/dev/null)" = "$expected" ] || echo "   the editor holds: $(cat "$tmp/editor" 2>/dev/null)"
  check "the target stays recorded" caption_is "Kirogi  転送先: [ Foreign Editor ]"
  if [ "$mode" = 0 ]; then
    shot transfer-rich
    # Another process reads the formats while the program owns the clipboard.
    targets=$(xclip -selection clipboard -t TARGETS -o 2>/dev/null)
    check "the clipboard offers text/html" grep -qx 'text/html' <<<"$targets"
    check "the clipboard offers text/rtf" grep -qx 'text/rtf' <<<"$targets"
    html=$(xclip -selection clipboard -t text/html -o 2>/dev/null)
    check "HTML: font name, size and bold" grep -q "font-family:&#39;Malgun Gothic&#39;; font-size:20pt; font-weight:bold;" <<<"$html"
    check "HTML: the text" grep -q '한국어 공부<br>말' <<<"$html"
    rtf=$(xclip -selection clipboard -t text/rtf -o 2>/dev/null)
    check "RTF: font name and Hangul character set" grep -qF '\fcharset129 Malgun Gothic;' <<<"$rtf"
    check "RTF: 20 points (40 half-points) and bold" grep -qF '\fs40\b ' <<<"$rtf"
    check "the editor shows the text in that font" until_true 5 file_is "$tmp/editor.font" $'Malgun Gothic\t20\t1'
  fi
  stop
  check "the program ends with 0" [ $? -eq 0 ]
  "$closer" "$ed_win"
  until_true 5 not kill -0 "$ed_pid" 2>/dev/null
done

echo "== the desktop and docks are never the target"
settings TransIndex,3 AutoPasteFlg,1
start_editor "Desktop Stand-in" desk && desk_win=$ed_win
xprop -id "$desk_win" -f _NET_WM_WINDOW_TYPE 32a -set _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DESKTOP
start_editor "Dock Stand-in" dock && dock_win=$ed_win
xprop -id "$dock_win" -f _NET_WM_WINDOW_TYPE 32a -set _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_DOCK
start_editor "Foreign Editor" editor
start_kirogi || fail "the program shows its window"
put_text '사랑'
check "the editor is recorded as target" record "Foreign Editor"
for w in "$desk_win" "$dock_win"; do
  check "the stand-in $w comes to the front" activate "$w"
  # The program looks every 50 ms; a second is twenty looks.
  check "the target is still the editor" holds 1 caption_is "Kirogi  転送先: [ Foreign Editor ]"
done
activate "$win"
key F9
check "the text goes to the editor" until_true 10 file_is "$tmp/editor" '사랑'
check "nothing reaches the desktop stand-in" [ ! -s "$tmp/desk" ]
check "nothing reaches the dock stand-in" [ ! -s "$tmp/dock" ]
printf 'other' | xclip -selection clipboard -i
until_true 5 clip_is other
key ctrl+a ctrl+c
check "the program's text area is unchanged (nothing pasted into it)" until_true 5 clip_is '사랑'

echo "== a target that closed"
activate "$win"
key F2
put_text '가나'
"$closer" "$ed_win"
until_true 5 not kill -0 "$ed_pid" 2>/dev/null
activate "$win"
key F9
check "the closed target is forgotten" until_true 5 caption_is "Kirogi"
check "the text is on the clipboard" clip_is '가나'
shot transfer-target-gone
stop
check "the program ends with 0" [ $? -eq 0 ]
for w in "$desk_win" "$dock_win"; do "$closer" "$w"; done

echo "== without a window manager"
kill "$wm"
wait "$wm" 2>/dev/null
wm=
settings TransIndex,3 AutoPasteFlg,1
start_editor "Foreign Editor" editor || fail "the editor shows its window"
"$kirogi" >>"$tmp/kirogi.log" 2>&1 &
pid=$!
pids+=("$pid")
win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Kirogi$' 2>/dev/null | head -n1)
focus() { xdotool windowfocus --sync "$1" >/dev/null 2>&1; }
focus "$win"
put_text '우리'
focus "$ed_win"
check "the focused editor is recorded as target" until_true 5 caption_is "Kirogi  転送先: [ Foreign Editor ]"
focus "$win"
key F9
check "F9 pastes into the editor" until_true 10 file_is "$tmp/editor" '우리'
stop
check "the program ends with 0" [ $? -eq 0 ]

finish
