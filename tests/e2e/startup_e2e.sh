#!/usr/bin/env bash
# Start-up end to end: the real program under its own Xvfb server, with empty
# temporary folders for every user it plays. Covers the first start, a second
# copy, closing, a killed copy, damaged settings files and an installed copy.
#   startup_e2e.sh KIROGI X11_CLOSE BUILD_DIR SHIPPED_DATA_DIR
set -uo pipefail

kirogi=$1 closer=$2 build=$3 data=$4

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
need_tools Xvfb xdotool
start_xvfb
unset KIROGI_DATA_DIR

# use_user NAME: a new user with empty folders under $tmp/NAME; the documents
# folder comes from user-dirs.dirs and has a Japanese name.
use_user() {
  local u="$tmp/$1"
  mkdir -p "$u/home" "$u/config"
  mkdir -m 700 "$u/runtime"
  export HOME="$u/home" XDG_DATA_HOME="$u/data" XDG_CONFIG_HOME="$u/config" XDG_RUNTIME_DIR="$u/runtime"
  printf 'XDG_DOCUMENTS_DIR="$HOME/文書"\n' >"$u/config/user-dirs.dirs"
  user="$u"
  sys="$u/data/Norvale/Kirogi/Sys"
  tbl="$u/data/Norvale/Kirogi/Tbl"
  usr="$u/home/文書/Norvale/Kirogi"
  rng="$sys/Kirogi6.rng"
}

# start PROGRAM: starts it and waits for its main window (pid, win).
start() {
  "$1" >>"$tmp/kirogi.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  win=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Kirogi$' 2>/dev/null | head -n1)
  [ -n "$win" ]
}


# Every file and folder of the user with size, time and mode (caches aside).
snapshot() {
  (cd "$user" && find . -path ./home/.cache -prune -o -printf '%p %s %T@ %m\n' | sort)
}

lines() { wc -l <"$1"; }

echo "== first start"
use_user first
start "$kirogi" || fail "the program shows its window"
n=0
for c in 0 1 2 3 4 5; do
  for b in bookA bookG bookS; do [ -d "$usr/Class$c/$b" ] && n=$((n + 1)); done
done
check "18 class folders" [ "$n" -eq 18 ]
check "system, table and user text folders" [ -d "$sys" -a -d "$tbl" -a -d "$usr/usr" ]
check "marker Leaf108.txt" [ -f "$sys/Leaf108.txt" ]
for b in bookA bookG bookS; do
  for f in "$data/Shelf/Class0/$b"/*; do
    check "sample $b/$(basename "$f") installed" cmp -s "$f" "$usr/Class0/$b/$(basename "$f")"
  done
done
for f in "$data/Tbl"/*; do
  [ -f "$f" ] && check "table $(basename "$f") installed" cmp -s "$f" "$tbl/$(basename "$f")"
done

echo "== a second copy"
before=$(snapshot)
t0=$(date +%s%N)
timeout 20 "$kirogi" >"$tmp/second.log" 2>&1
rc=$?
ms=$((($(date +%s%N) - t0) / 1000000))
check "the second copy exits with 0 (got $rc)" [ "$rc" -eq 0 ]
check "the second copy ends at once (${ms} ms)" [ "$ms" -lt 3000 ]
check "the second copy changes no file" [ "$before" = "$(snapshot)" ]
check "one window only" [ "$(xdotool search --onlyvisible --name '^Kirogi$' | wc -l)" -eq 1 ]

echo "== closing writes the settings"
stop
rc=$?
check "the program exits with 0 after closing (got $rc)" [ "$rc" -eq 0 ]
check "Kirogi6.rng written" [ -f "$rng" ]
check "42 lines, each ending in CR LF" [ "$(lines "$rng")" -eq 42 -a "$(grep -c $'\r$' "$rng")" -eq 42 ]
check "no byte-order mark" [ "$(head -c3 "$rng" | od -An -tx1 | tr -d ' ')" != "efbbbf" ]
check "first line" [ "$(head -n1 "$rng")" = $'UsrMainFont,"Malgun Gothic"\r' ]
check "last line" [ "$(tail -n1 "$rng")" = $'RMHTsuFlg,1\r' ]
check "window geometry stored" grep -q $'^MainFrmWidth,[1-9][0-9]*\r$' "$rng"
check "no temporary files left" [ "$(ls -A "$sys" | tr '\n' ' ')" = "Kirogi6.rng Leaf108.txt " ]

echo "== later starts and a killed copy"
rm -f "$usr/Class0/bookA"/*
sed -i 's/^KanaFlg,0/KanaFlg,1/; s/^BoldFlg,0/BoldFlg,1/' "$rng"
start "$kirogi" || fail "the program starts again"
check "a later start installs nothing" [ -z "$(ls -A "$usr/Class0/bookA")" ]
kill -9 "$pid"
wait "$pid" 2>/dev/null
start "$kirogi" || fail "the program starts after its copy was killed"
stop || fail "exit status after the restart"
check "stored options survive a run" grep -q $'^KanaFlg,1\r$' "$rng"
check "stored options survive a run (bold)" grep -q $'^BoldFlg,1\r$' "$rng"

echo "== damaged settings files"
for kind in random 10MB nul duplicates; do
  case $kind in
    random) head -c 65536 /dev/urandom ;;
    10MB) head -c 10485760 /dev/urandom ;;
    nul) head -c 100000 /dev/zero ;;
    duplicates) for _ in $(seq 10000); do printf 'UsrMainFontSize,30\r\n'; done ;;
  esac >"$rng"
  if start "$kirogi"; then
    stop || fail "$kind: exit status"
  else
    fail "$kind: the program shows its window"
  fi
  check "$kind: rewritten with 42 lines" [ "$(lines "$rng")" -eq 42 ]
  check "$kind: default font" grep -q $'^UsrMainFont,"Malgun Gothic"\r$' "$rng"
done
check "duplicates: the first line counts" grep -q $'^UsrMainFontSize,30\r$' "$rng"

echo "== an installed copy"
prefix="$tmp/prefix"
if cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  check "kirogi-pron installed and converting" "$prefix/bin/kirogi-pron" 다리
  check "samples installed" [ -f "$prefix/share/kirogi/Shelf/Class0/bookA/sample_words.utx" ]
  check "placeholder files not installed" [ ! -e "$prefix/share/kirogi/Tbl/.keep" ]
  # A book only the installed data holds shows where the program took its data from.
  printf '\xff\xfe' >"$prefix/share/kirogi/Shelf/Class0/bookG/installed-copy.utx"
  use_user installed
  if start "$prefix/bin/kirogi"; then
    check "the installed program installs from its own data" [ -f "$usr/Class0/bookG/installed-copy.utx" ]
    stop || fail "installed program: exit status"
    check "installed program: settings written" [ "$(lines "$rng")" -eq 42 ]
  else
    fail "the installed program shows its window"
  fi
else
  cat "$tmp/install.log"
  fail "cmake --install into a temporary prefix"
fi

finish
