# Shared by the end-to-end scripts: tool check, temporary folder and clean-up,
# check/fail bookkeeping, a private Xvfb server with its window manager, and
# starting the program.
#   source lib.sh; need_tools Xvfb xdotool ...; start_xvfb; start_openbox

# Exits with 77 (skipped) when a tool is missing.
need_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (./dev installs it)"
      exit 77
    fi
  done
}

tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}
# finish: the verdict, with the program's last output after a failure.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "--- program output"
    tail -n 40 "$tmp/kirogi.log"
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}

# A 1024x768 Xvfb server of our own; DISPLAY points at it.
start_xvfb() {
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$tmp/display" 2>"$tmp/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  if [ ! -s "$tmp/display" ]; then
    echo "Xvfb did not start:"; cat "$tmp/xvfb.log"; exit 1
  fi
  export DISPLAY=":$(head -n1 "$tmp/display")"
  export QT_QPA_PLATFORM=xcb
}

# stop: closes the program's window ($win, of process $pid) as a close button
# does, with the X11_CLOSE helper in $closer, and returns its exit status
# (99 when it had to be killed).
stop() {
  "$closer" "$win"
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid"
    wait "$pid" 2>/dev/null
    return 99
  fi
  wait "$pid"
}

# openbox on the display; returns once it manages the screen.
start_openbox() {
  openbox >"$tmp/openbox.log" 2>&1 &
  wm=$!
  # A loaded machine (the other tests run beside this one) may take a while.
  until_true 30 wm_manages && return 0
  cat "$tmp/openbox.log"
  return 1
}
wm_manages() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# private_user: the program's home and XDG folders under $tmp/user ($u), so
# the real home is never touched; $sys is its system folder (created).
private_user() {
  u="$tmp/user"
  sys="$u/data/Norvale/Kirogi/Sys"
  mkdir -p "$u/home" "$u/config" "$sys"
  mkdir -m 700 "$u/runtime"
  export HOME="$u/home" XDG_DATA_HOME="$u/data" XDG_CONFIG_HOME="$u/config" XDG_RUNTIME_DIR="$u/runtime"
}

ms() { echo $(($(date +%s%N) / 1000000)); }

# start_kirogi: starts the program in $kirogi, waits for its main window and
# brings it to the front (pid, win, started in milliseconds from launch to
# the shown window).
start_kirogi() {
  local t0
  t0=$(ms)
  "$kirogi" >>"$tmp/kirogi.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  win=
  for _ in $(seq 3000); do
    win=$(xdotool search --onlyvisible --pid "$pid" --name '^Kirogi$' 2>/dev/null | head -n1)
    [ -n "$win" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  started=$(($(ms) - t0))
  [ -n "$win" ] || return 1
  activate "$win"
}

# activate WINDOW: brings it to the front and waits until it is active.
activate() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1
  for _ in $(seq 100); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

key() { xdotool key --clearmodifiers "$@"; }

# shot NAME: with KIROGI_SHOT_DIR set, a screenshot of the screen there.
shot() {
  [ -n "${KIROGI_SHOT_DIR:-}" ] && mkdir -p "$KIROGI_SHOT_DIR" && import -window root "$KIROGI_SHOT_DIR/$1.png"
  return 0
}

# until_true SECONDS COMMAND...: polls the command until it succeeds.
until_true() {
  local tenths=$(($1 * 10))
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# put_text TEXT: pastes TEXT into the program's focused field. Typing Hangul
# with xdotool remaps a key for every character, and under load a character
# can arrive as another; the clipboard is exact.
clip_is() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
put_text() {
  printf '%s' "$1" | xclip -selection clipboard -i
  until_true 5 clip_is "$1" || return 1
  key ctrl+v
}
