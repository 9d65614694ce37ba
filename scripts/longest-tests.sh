#!/usr/bin/env bash
# Prints the ten longest tests of a CTest run, longest first, from the output
# that ctest printed (a file, or standard input): "ten longest tests:" and one
# line "<seconds> s  <name>  <result>" each.
#   scripts/longest-tests.sh [ctest-output]
set -euo pipefail
# ctest's result lines: "  7/213 Test  #42: tst_name ......   Passed   12.34 sec",
# with "***Failed", "***Timeout" or "***Exception: ..." in place of "Passed".
# Every stage reads its whole input: under pipefail a stage that stops early
# (head) ends the one before it with SIGPIPE, and the script with 141.
echo "ten longest tests:"
sed -nE 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: ([^ ]+) \.*[ *]+([A-Za-z][^0-9]*[A-Za-z:]) +([0-9.]+) sec$/\3 \1 \2/p' "${1:--}" |
  sort -k1,1 -g -r | awk 'NR <= 10 { name = $2; $1 = $1; seconds = $1; $1 = ""; $2 = "";
  sub(/^ +/, ""); printf "%8.1f s  %s  %s\n", seconds, name, $0 }'
