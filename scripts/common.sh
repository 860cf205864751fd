# Shared by the scripts of this folder: the project root, the packages and the build.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

program_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-serialport-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
    qt6-qpa-plugins qt6-translations-l10n
    libsqlcipher-dev libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev
    fontconfig fonts-noto-cjk fonts-arphic-uming xdg-utils
)
test_packages=(clang-format poppler-utils)
fuzz_packages=(clang libclang-rt-dev)

# install_packages <package>...: installs those that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; assuming that these are present: $*" >&2
        return
    fi
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <preset> [<target>...]
build() {
    local preset=$1
    shift
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null && cmake --build --preset "$preset" ${1:+--target "$@"})
}
