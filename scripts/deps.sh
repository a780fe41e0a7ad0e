# Sourced by the scripts: installs the Debian packages the build and the tests need,
# running apt-get only when one of them is missing.
# Usage: ensure_packages pkg...   (default list: KZ_PACKAGES)

KZ_PACKAGES=(cmake g++ make libgtest-dev python3 python3-ezdxf qt6-base-dev libgl-dev
             fonts-ipafont-gothic poppler-utils locales)

package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

ensure_packages() {
    local wanted=("$@")
    [ ${#wanted[@]} -gt 0 ] || wanted=("${KZ_PACKAGES[@]}")
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "dpkg-query not found: install ${wanted[*]} by hand on this system." >&2
        return 0
    fi
    local missing=() p
    for p in "${wanted[@]}"; do
        package_installed "$p" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Missing packages: ${missing[*]}. Run as root or install them first." >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build_jobs() {
    nproc 2>/dev/null || echo 2
}
