#!/bin/bash
openbox & ob=$!
sleep 0.5
HOME=/tmp/h33-run/home TMPDIR=/tmp/h33-run/home/tmp QUORVEX_SERVICES_FILE=/tmp/h33-run/home/services.json QTWEBENGINE_DISABLE_SANDBOX=1 /work/wt-h33/build/bin/quorvex SKIP_HDD_CHECK > /tmp/h33-run/out.log 2>&1 & pid=$!
for i in $(seq 1 30); do sleep 1; n=$(xdotool search --all --pid $pid --name "." 2>/dev/null | while read w; do echo "$w $(xdotool getwindowname $w)"; done | tr '\n' ';'); echo "t=$i: $n"; if echo "$n" | grep -q "Ver"; then break; fi; done
kill $pid; kill $ob
