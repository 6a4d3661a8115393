# The Debian packages that the project needs, and a function to install them. Sourced by the other scripts.

build_packages=(cmake ninja-build g++ pkg-config juce-modules-source googletest libbenchmark-dev
    zlib1g-dev libpng-dev libjpeg-dev libfreetype-dev
    libx11-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev)
windows_packages=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev)
test_packages=(clang-format wine wine64 xvfb xauth xdotool x11-apps fonts-dejavu-core)

# Installs those of the given packages that are missing.
install_packages() {
    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] \
            || missing+=("$package")
    done

    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}
