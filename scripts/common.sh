# Shared by ./play, ./test and ./bench.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*"; }

# install_packages SECTION...: installs what those sections of packages.txt name and this machine lacks.
install_packages() {
    local section package missing=() as_root=()
    for section in "$@"; do
        for package in $(sed -n "/^\[$section\]/,/^$/{/^[a-z]/p}" "$root/scripts/packages.txt"); do
            [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
        done
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { say "That needs root: run this as root, or install sudo"; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure PRESET [OPTION...]: configures the preset's build, and notes when.
configure() {
    cmake "${@:2}" -S "$root" --preset "$1" --log-level=WARNING
    touch "$root/build/$1/presets.stamp"
}

# build PRESET TARGET...: configures the preset when that has not been done, and afresh when the presets have changed
# since, so that a value which a preset no longer sets leaves the cache too; then builds and bakes.
build() {
    local preset=$1 stamp="$root/build/$1/presets.stamp"
    shift
    say "Building ($preset)"
    if [ ! -f "$root/build/$preset/build.ninja" ]; then
        configure "$preset"
    elif [ "$root/CMakePresets.json" -nt "$stamp" ] || [ "$root/CMakeUserPresets.json" -nt "$stamp" ]; then
        configure "$preset" --fresh
    fi
    cmake --build "$root/build/$preset" --target "$@"
}
