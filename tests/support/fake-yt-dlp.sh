#!/bin/bash
# A stand-in for yt-dlp in the video download tests. FAKE_YT_DLP_MODE picks
# what it does; FAKE_YT_DLP_DIR receives its traces ("calls", "ready").
dir="${FAKE_YT_DLP_DIR:-/tmp}"
cookies=""
previous=""
for argument in "$@"; do
    [ "$previous" = "--cookies" ] && cookies="$argument"
    previous="$argument"
done
printf '%s\n' "$*" >>"$dir/calls"
case "$FAKE_YT_DLP_MODE" in
sleep)
    exec -a fake-yt-dlp-sleep sleep 3600
    ;;
grandchild)
    (exec -a fake-yt-dlp-grandchild sleep 3600) &
    exec -a fake-yt-dlp-parent sleep 3600
    ;;
noisy)
    head -c 71680 /dev/zero | tr '\0' 'e' >&2
    exit 0
    ;;
split)
    printf '[down'
    # The rest of the line comes in a second write.
    sleep 0.3
    printf 'load] 42.7%%\n'
    exit 0
    ;;
secrets)
    echo "Cookie: a=b" >&2
    echo "fetching https://media.example/clip?token=tok3n-secret" >&2
    [ -n "$cookies" ] && cat "$cookies" >&2
    exit 1
    ;;
hold)
    # Waits, for at most 60 s, until the test has looked at the cookie file.
    printf '%s\n' "$cookies" >"$dir/ready"
    for _ in $(seq 600); do
        [ -e "$dir/go" ] && exit 0
        sleep 0.1
    done
    exit 3
    ;;
*)
    exit 0
    ;;
esac
