#!/usr/bin/env bash
# Runs the benchmark program with one filter on a small database generated
# afresh in a temporary folder: it must end with status 0 and print its
# summary with the filtered operation in it.
#   BenchmarkiZFiltrem.sh PROGRAM FILTER
set -euo pipefail
program=$1
filtr=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
wynik=0
KREDANA_BENCH_FOLDER="$folder" "$program" --maly "--benchmark_filter=$filtr" --benchmark_min_time=0.01 \
  >"$folder/wyjscie.txt" 2>&1 || wynik=$?
cat "$folder/wyjscie.txt"
if [ "$wynik" -ne 0 ]; then
  echo "BenchmarkiZFiltrem: program zakończony kodem $wynik" >&2
  exit 1
fi
if ! grep -q '^Operacja ' "$folder/wyjscie.txt" || ! grep -q "^$filtr" "$folder/wyjscie.txt"; then
  echo "BenchmarkiZFiltrem: brak podsumowania z operacją $filtr" >&2
  exit 1
fi
if grep -q 'ERROR OCCURRED' "$folder/wyjscie.txt"; then
  echo "BenchmarkiZFiltrem: pomiar zakończony błędem" >&2
  exit 1
fi
