#!/usr/bin/env bash
# The step report as a browser shows it: a report written as the program
# writes it, beside the shipped style sheet and pages, rendered by Chromium
# headless; the changed characters must come out in the red the sheet gives
# its marks. A sheet the browser drops (read in the page's UTF-16) leaves
# the page unstyled and without red.
#   step_report_e2e.sh WRITE_STEP_REPORT SHIPPED_DATA_DIR
set -uo pipefail

writer=$1 data=$2

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools chromium convert

log="$tmp/kirogi.log"
sheet="$data/report/quorel3.css"

# The colour of .red in the shipped sheet, as #rrggbb.
red=$(awk '/^\.red[ ,{]/ { inside = 1 } inside && /color:/ { gsub(/[ ;]/, "", $2); print $2; exit }' \
  "$sheet")
check "the sheet gives .red a colour ($red)" test -n "$red"

mkdir -p "$tmp/sys" "$tmp/profile"
# Nasalisation, tensing, lateralisation and voicing: marks from several steps.
write_report() { "$writer" "$tmp/sys" "$data" "국물 학교 신라 한국어" >>"$log" 2>&1; }
check "the report is written" write_report
check "the style sheet is copied beside it" cmp -s "$sheet" "$tmp/sys/quorel3.css"

# A fresh profile, no network, no first-run pages; the screenshot is taken
# once the page has loaded.
render() {
  timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$tmp/profile" --screenshot="$tmp/report.png" --window-size=1000,1400 \
    "file://$tmp/sys/StepFile.html" >>"$log" 2>&1 && [ -s "$tmp/report.png" ]
}
check "chromium renders the report" render

# Pixels within a small distance of the marks' red: every other pixel to
# black, those to white, and the white ones counted.
red_pixels() {
  convert "$tmp/report.png" -alpha off -fuzz 12% -fill black +opaque "$red" \
    -fill white -opaque "$red" -format '%[fx:round(mean*w*h)]' info: 2>>"$log"
}
count=$(red_pixels)
echo "red pixels: ${count:-none}"
check "the marks are red" test "${count:-0}" -gt 0
# With KIROGI_SHOT_DIR set, the picture is kept there.
if [ -n "${KIROGI_SHOT_DIR:-}" ]; then
  mkdir -p "$KIROGI_SHOT_DIR" && cp "$tmp/report.png" "$KIROGI_SHOT_DIR/step_report.png"
fi

finish
