# shellcheck shell=bash
# What the scripts share; sourced, never run.

# as_root COMMAND...: runs COMMAND as root, through sudo unless this is root already, with the
# environment given on its command line (VAR=value before the command).
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        env "$@"
    else
        sudo env "$@"
    fi
}

# copy_sources FOLDER: copies the files git knows, as they are in the working tree, into FOLDER,
# each with the same mode under any umask and the time of the newest changelog entry, so that
# every copy of the same sources is the same.
copy_sources() {
    local file
    mkdir -p "$1"
    while IFS= read -r -d '' file; do
        [ -e "$file" ] && printf '%s\0' "$file"
    done < <(git ls-files -z --cached --others --exclude-standard) |
        tar --null -T - -c | tar -x -C "$1"
    chmod -R u=rwX,go=rX "$1"
    find "$1" -exec touch -h -d "@$(dpkg-parsechangelog -S Timestamp)" {} +
}

# build_target TARGET...: configures build (RelWithDebInfo) when it is not yet and builds TARGET.
build_target() {
    [ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target "$@" -j"$(nproc)"
}

# with_display WIDTHxHEIGHT COMMAND...: runs COMMAND on a virtual display of that size at a free
# number, once the display answers: on a busy machine Xvfb may still be starting.
with_display() {
    local screen=$1
    shift
    # shellcheck disable=SC2016
    xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" bash -c '
        for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
        xdpyinfo >/dev/null 2>&1 || { echo "the virtual display does not answer" >&2; exit 1; }
        exec "$@"' with_display "$@"
}

# wait_for_window TITLE: prints the id of the window titled TITLE once it is shown, within 10 s;
# fails, saying so, when none is.
wait_for_window() {
    local window
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
    echo "no window titled $1" >&2
    return 1
}

# scaled N: N pixels at the scale QT_SCALE_FACTOR gives the window (1 unless set), rounded: 1.5
# stays 1.5.
scaled() {
    awk -v n="$1" -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%d", n * s + 0.5 }'
}
