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
