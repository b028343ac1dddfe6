#!/usr/bin/env bash
# scripts/fuzz on a tree of its own with two stand-in targets that both exit
# 0: one that ends its run as libFuzzer does ("Done N runs") and one that
# never fuzzes. The second must fail the run, the first stay "ok".
set -uo pipefail
skrypt="$1"
drzewo="$(mktemp -d)"
trap 'rm -rf "$drzewo"' EXIT
mkdir -p "$drzewo/scripts" "$drzewo/build/fuzz/bin" "$drzewo/narzedzia"
cp "$skrypt" "$drzewo/scripts/fuzz"
# The build is not what is tested here.
printf '#!/bin/sh\nexit 0\n' >"$drzewo/narzedzia/cmake"
printf '#!/bin/sh\necho "#1 INITED cov: 10 ft: 12"\necho "Done 7 runs in 1 second(s)"\n' \
  >"$drzewo/build/fuzz/bin/fuzz_dziala"
printf '#!/bin/sh\necho "7 inputs replayed"\n' >"$drzewo/build/fuzz/bin/fuzz_nie_fuzzuje"
chmod +x "$drzewo/narzedzia/cmake" "$drzewo/build/fuzz/bin/"*

wynik=$(PATH="$drzewo/narzedzia:$PATH" "$drzewo/scripts/fuzz" --check 1 2>/dev/null)
kod=$?
echo "$wynik"
bledy=0
if [ "$kod" -eq 0 ]; then
  echo "FAIL: a target that did no run passed the check" >&2
  bledy=1
fi
if ! grep -Eq '^ +nie_fuzzuje +FAULT +inputs tried: \?' <<<"$wynik"; then
  echo "FAIL: the target that did no run is not reported as a fault" >&2
  bledy=1
fi
if ! grep -Eq '^ +dziala +ok +inputs tried: 7 ' <<<"$wynik"; then
  echo "FAIL: the target that ran is not reported ok with its runs" >&2
  bledy=1
fi
exit "$bledy"
