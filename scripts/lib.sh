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
