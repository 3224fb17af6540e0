# Sourced by the scripts that run the game on Wayland (scripts/wayland-smoke-test.sh,
# bench/measure-start-up.sh): a headless sway, without XWayland, whose
# socket is the absolute path $sway_socket; swaymsg talks to it.
#
# start_headless_sway FOLDER WIDTH HEIGHT SCALE
# FOLDER becomes the compositor's runtime folder; the caller removes it, and
# stop_headless_sway ends the compositor. sway will not run as root, so root
# hands it to nobody (FOLDER's parents must let nobody through).
start_headless_sway() {
    sway_runtime=$1
    mkdir -m 700 "$sway_runtime"
    printf 'output HEADLESS-1 resolution %sx%s scale %s\nxwayland disable\n' "$2" "$3" "$4" >"$sway_runtime/config"
    local as_compositor=()
    if [ "$(id -u)" -eq 0 ]; then
        chown -R nobody:nogroup "$sway_runtime"
        as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    "${as_compositor[@]}" env -i PATH=/usr/bin:/bin HOME="$sway_runtime" XDG_RUNTIME_DIR="$sway_runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$sway_runtime/config" >"$sway_runtime.log" 2>&1 &
    sway_pid=$!
    sway_socket="$sway_runtime/wayland-1"
    for _ in $(seq 100); do
        [ -S "$sway_socket" ] && ls "$sway_runtime"/sway-ipc.*.sock >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    cat "$sway_runtime.log" >&2
    echo "sway did not start" >&2
    return 1
}

stop_headless_sway() {
    [ -n "${sway_pid:-}" ] && kill "$sway_pid" 2>/dev/null && wait "$sway_pid" 2>/dev/null
    sway_pid=""
}

swaymsg() { command swaymsg -s "$(ls "$sway_runtime"/sway-ipc.*.sock)" "$@"; }
