#!/usr/bin/env bash
# How many tests ctest runs at once on a machine of N build jobs: the tests spend
# most of their time waiting on programs, servers and windows (two cores are
# about half busy with one test per core), so up to four more run than there
# are cores; tests that keep more than a core busy claim two slots (PROCESSORS
# in tests/CMakeLists.txt).
#   scripts/test-jobs.sh N
set -euo pipefail
jobs=$1
extra=$((jobs < 4 ? jobs : 4))
echo $((jobs + extra))
