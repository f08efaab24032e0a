# Shared by run.sh, test.sh and .ci/run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*" >&2; }

# Installs the packages that are missing; with "ci", also those that only CI needs.
install_packages() {
    local last='/^\[ci\]/q' package missing=() sudo=()
    [ "${1:-}" = ci ] && last='/^\[ci\]/d'
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: install the equivalents of scripts/packages.txt yourself"
        return
    fi
    for package in $(sed -n -e "$last" -e '/^[a-z]/p' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" ${1:+--target} "$@"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    say "Testing ($1)"
    (cd "$root" && ctest --preset "$1" --parallel "$(nproc)" "${@:2}")
}
