# What the commands at the root share. Source it; it sets $root and defines `build`.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local packages missing=() sudo=() package installed
    mapfile -t packages < <(grep -v -e '^#' -e '^$' "$root/scripts/packages.txt")

    if ! grep -qs '^VERSION_CODENAME=bookworm$' /etc/os-release; then
        [[ -n ${ORVO_PACKAGES_INSTALLED:-} ]] && return
        echo "This is not Debian 12. Install your system's equivalents of these packages, then run" \
             "this again with ORVO_PACKAGES_INSTALLED=1:" >&2
        printf '  %s\n' "${packages[@]}" >&2
        exit 1
    fi

    installed=$(dpkg-query --show --showformat '${Package} ${db:Status-Status}\n')
    for package in "${packages[@]}"; do
        [[ $'\n'$installed$'\n' == *$'\n'"$package installed"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build [TARGET...] brings the given targets, or everything, up to date in build/.
build() {
    install_missing_packages
    [[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset default
    cmake --build "$root/build" --target "${@:-all}"
}
