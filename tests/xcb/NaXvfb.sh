#!/usr/bin/env bash
# Runs one test command on the real X11 platform under a private virtual X
# server. The server picks a free display itself (-displayfd), lives only as
# long as the command, and is stopped whatever the command's outcome. With
# KREDANA_MENEDZER_OKIEN=openbox the window manager runs on the server too,
# started before the command and stopped with it.
set -euo pipefail

if ! command -v Xvfb >/dev/null; then
  echo "NaXvfb: brak programu Xvfb (pakiet xvfb, scripts/install-deps)" >&2
  exit 1
fi

folder=$(mktemp -d)
serwer=""
menedzer=""
proces=""
sprzatanie() {
  for p in $proces $menedzer $serwer; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$folder"
}
trap sprzatanie EXIT
trap 'exit 143' TERM INT HUP

# Waits up to 10 s until a started process signals through a file (the test
# given, -s or -e, holds for it) or ends.
czekaj() {
  local test=$1 plik=$2 proces=$3
  for _ in $(seq 200); do
    if [ "$test" "$plik" ] || ! kill -0 "$proces" 2>/dev/null; then
      return
    fi
    sleep 0.05
  done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$folder/ekran" 2>"$folder/xvfb.log" &
serwer=$!
czekaj -s "$folder/ekran" "$serwer"
ekran=$(head -n 1 "$folder/ekran" 2>/dev/null || true)
if [ -z "$ekran" ]; then
  echo "NaXvfb: Xvfb nie wystartował" >&2
  cat "$folder/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$ekran"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

case "${KREDANA_MENEDZER_OKIEN:-}" in
"") ;;
openbox)
  if ! command -v openbox >/dev/null; then
    echo "NaXvfb: brak programu openbox (pakiet openbox, scripts/install-deps)" >&2
    exit 1
  fi
  # Openbox runs its start-up command once it manages the screen.
  HOME="$folder" openbox --sm-disable --startup "touch $folder/menedzer" >"$folder/openbox.log" 2>&1 &
  menedzer=$!
  czekaj -e "$folder/menedzer" "$menedzer"
  if [ ! -e "$folder/menedzer" ]; then
    echo "NaXvfb: openbox nie wystartował" >&2
    cat "$folder/openbox.log" >&2
    exit 1
  fi
  ;;
*)
  echo "NaXvfb: nieznany menedżer okien: $KREDANA_MENEDZER_OKIEN" >&2
  exit 1
  ;;
esac
# In the background, so that a signal to this script is handled at once
# (stopping the command and the server) instead of after the command ends.
"$@" &
proces=$!
wait "$proces"
