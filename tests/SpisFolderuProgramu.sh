#!/usr/bin/env bash
# The program's default folder (the build's bin: the executables, and the
# database and error log that scripts/run keeps there) listed before the tests
# and compared after them. The tests write only inside temporary folders of
# their own, so nothing in it may appear, change or go meanwhile.
#   SpisFolderuProgramu.sh zapisz FOLDER SPIS     lists the folder into SPIS
#   SpisFolderuProgramu.sh porownaj FOLDER SPIS   compares it with SPIS, which it then removes
set -euo pipefail
tryb=$1
folder=$2
spis=$3
wypisz() {
  find "$folder" -mindepth 1 -printf '%P\t%y\t%s\t%T@\n' | LC_ALL=C sort
}
case "$tryb" in
zapisz)
  wypisz >"$spis"
  ;;
porownaj)
  if [ ! -f "$spis" ]; then
    echo "SpisFolderuProgramu: brak spisu sprzed testów (ctest robi go przed pierwszym testem)"
    exit 77
  fi
  roznica=$(wypisz | diff "$spis" - || true)
  rm -f "$spis"
  if [ -n "$roznica" ]; then
    echo "SpisFolderuProgramu: testy zmieniły folder programu $folder (< przed, > po):"
    echo "$roznica"
    exit 1
  fi
  ;;
*)
  echo "SpisFolderuProgramu: nieznany tryb $tryb" >&2
  exit 2
  ;;
esac
