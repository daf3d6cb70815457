# Shared by run, test and bench. Each build lives in its own directory under out/.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages PURPOSE...: installs what packages.txt lists for these purposes and is missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: assuming that all of scripts/packages.txt is installed."
        return
    fi
    local purpose package missing=() as_root=()
    while read -r purpose package; do
        if [[ -n $purpose && " $* " == *" $purpose "* &&
            $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done <"$root/scripts/packages.txt"
    ((${#missing[@]} > 0)) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        echo "This needs root, so it goes through sudo."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build NAME CMAKE_OPTION...: configures and builds out/NAME.
build() {
    local directory=$root/out/$1
    shift
    cmake -S "$root" -B "$directory" --log-level=WARNING "$@"
    cmake --build "$directory" --parallel "$(nproc)"
}
