#!/usr/bin/env bash
# The main window end to end: the real program under its own Xvfb server and
# window manager, driven with real key events. Korean typed into the text
# area, F7, the pronunciation line read through the clipboard from another
# process, F10 and the step report with its files, a pasted text of 100,000
# characters, and the start-up time and memory over several starts.
#   main_window_e2e.sh KIROGI X11_CLOSE X11_CLIP KIROGI_PRON SHIPPED_DATA_DIR
# With KIROGI_SHOT_DIR set, screenshots of the window are saved there.
set -uo pipefail

kirogi=$1 closer=$2 clip=$3 pron=$4 data=$5

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools Xvfb xdotool openbox iconv xclip
export LC_ALL=C.UTF-8
start_xvfb
unset KIROGI_DATA_DIR QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
start_openbox

# The desktop's "open": a stand-in browser that notes what it was asked to show.
mkdir -p "$tmp/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$tmp" >"$tmp/bin/xdg-open"
chmod +x "$tmp/bin/xdg-open"
export PATH="$tmp/bin:$PATH"

private_user

# The focused field's whole text, through the clipboard.
field_text() {
  key ctrl+a ctrl+c
  "$clip" get
}

echo "== typing Korean and F7"
start_kirogi || { fail "the program shows its window"; exit 1; }
text='학교에 갔습니다'
put_text "$text"
check "the Korean text area holds the pasted text" [ "$(field_text)" = "$text" ]
key End F7
expected=$("$pron" --tables "$data/Tbl" "$text")
IFS=$'\t' read -r yomi kana ipa <<<"$expected"
key shift+Tab
line=$(field_text)
check "F7 puts the reading Hangul into the pronunciation line ($line)" [ "$line" = "$yomi" ]
check "the reading is 학꾜에 갇씀니다" [ "$line" = "학꾜에 갇씀니다" ]
shot main_window_e2e

echo "== F10 and the step report"
rm -f "$tmp/opened"
key F10
for _ in $(seq 100); do [ -s "$tmp/opened" ] && break; sleep 0.05; done
page="$sys/StepFile.html"
check "StepFile.html written in the system folder" [ -f "$page" ]
check "the browser was asked to open it" grep -qx "file://$page" "$tmp/opened"
check "byte-order mark of UTF-16 LE" [ "$(head -c2 "$page" | od -An -tx1 | tr -d ' ')" = "fffe" ]
iconv -f UTF-16 -t UTF-8 "$page" >"$tmp/page.txt"
n=$(wc -l <"$tmp/page.txt")
check "every line ends in CR LF ($n lines)" [ "$(grep -c $'\r$' "$tmp/page.txt")" -eq "$n" ]
tr -d '\r' <"$tmp/page.txt" >"$tmp/page.lf"
nth() { sed -n "${1}p" "$tmp/page.lf"; }
check "line 1: the document type" [ "$(nth 1)" = '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">' ]
check "line 6: the style sheet" [ "$(nth 6)" = '<link rel="stylesheet" href="quorel3.css" type="text/css">' ]
check "line 14: the text typed" [ "$(nth 14)" = "<p class=\"basebun\"><span class=\"ko2\">$text</span></p>" ]
check "the main tensification is listed with its link" grep -q '^<p class="process_name">・メインの濃音化.*href="nouonka.html#rule35"' "$tmp/page.lf"
check "학교 shows its changed syllable marked" grep -q '^<p class="process">학<span class="red">꾜</span>에' "$tmp/page.lf"
check "step 41 is listed" grep -q '^<p class="process_name">・有声音化: ---><a href="yuseionka.html#rule41" target="_blank">参照</a></p>$' "$tmp/page.lf"
check "the reading Hangul" grep -qx "<p class=\"result\">$yomi</p>" "$tmp/page.lf"
check "the IPA" grep -qx "<p class=\"result\"><span class=\"ipa\">$ipa</span></p>" "$tmp/page.lf"
check "the katakana" grep -qx "<p class=\"result\"><span class=\"jp\">$kana</span></p>" "$tmp/page.lf"
check "the page ends with </body> and </html>" [ "$(tail -n2 "$tmp/page.lf" | tr '\n' ' ')" = "</body> </html> " ]
for f in quorel3.css logo_8A.png general.html nouonka.html yuseionka.html; do
  check "$f beside the page" cmp -s "$data/report/$f" "$sys/$f"
done

echo "== markup in the text reaches the page as text"
key Tab F2
# Through the clipboard: the Hangul panel would take the Latin letters, and
# Hangul typed by xdotool can arrive as another character under load.
put_text '<b>가 & "나"</b>'
key F7 F10
for _ in $(seq 50); do grep -q '&lt;b&gt;' <(iconv -f UTF-16 -t UTF-8 "$page") && break; sleep 0.1; done
iconv -f UTF-16 -t UTF-8 "$page" | tr -d '\r' >"$tmp/page.lf"
check "the typed markup is escaped" [ "$(nth 14)" = '<p class="basebun"><span class="ko2">&lt;b&gt;가 &amp; &quot;나&quot;&lt;/b&gt;</span></p>' ]
check "no tag of the user's in the page" [ "$(grep -c '<b>' "$tmp/page.lf")" -eq 0 ]

echo "== typing with the keys of the Hangul panel"
key F2
xdotool type --delay 80 'rq2aq4'
check "r q 2 and a q 4 type 다안 through the panel" [ "$(field_text)" = "다안" ]
shot panel-typed

echo "== a pasted text of 100,000 characters"
sentence='한국어를 공부합니다. 학교에 가요. '
for _ in $(seq 5000); do printf '%s' "$sentence"; done >"$tmp/long.txt"
check "the text has 100,000 characters" [ "$(wc -m <"$tmp/long.txt")" -eq 100000 ]
"$clip" set "$tmp/long.txt" >"$tmp/clip.out" &
pids+=("$!")
for _ in $(seq 100); do grep -q ready "$tmp/clip.out" && break; sleep 0.05; done
key F2
t0=$(ms)
key ctrl+v
pasted=$(field_text | wc -m)
paste_ms=$(($(ms) - t0))
check "the whole text pasted into the text area ($pasted characters)" [ "$pasted" -eq 100000 ]
# The program owns the clipboard now; it answers a request only when its
# event loop runs, so the answer after F7 shows how long the window froze.
"$clip" get >/dev/null
t0=$(ms)
"$clip" get >/dev/null
idle_ms=$(($(ms) - t0))
t0=$(ms)
key F7
"$clip" get >/dev/null
busy_ms=$(($(ms) - t0))
key shift+Tab
converted=$(field_text | wc -m)
check "the pronunciation line holds the converted text ($converted characters)" [ "$converted" -gt 90000 ]
echo "figure: paste ${paste_ms} ms; clipboard answer while idle ${idle_ms} ms; F7 on 100,000 characters: the window answered after ${busy_ms} ms"
check "the window answers within 3 seconds after F7" [ "$busy_ms" -lt 3000 ]
stop
check "the program ends with 0 after closing" [ $? -eq 0 ]

echo "== start-up time and memory"
times=() rss=()
for run in 1 2 3 4 5; do
  if start_kirogi; then
    times+=("$started")
    sleep 1
    rss+=("$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")")
    [ "$run" -eq 1 ] && shot main_window_default
    stop || fail "exit status after start $run"
  else
    fail "start $run shows the window"
  fi
done
echo "figure: time to the shown window (ms): ${times[*]}"
echo "figure: resident memory after start (kB): ${rss[*]}"

finish
