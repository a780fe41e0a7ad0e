# Sourced by the scripts: installs the Debian packages the build and the tests need,
# running apt-get only when one of them is missing.
# Usage: ensure_packages pkg...   (default list: KZ_PACKAGES, and Node.js: see ensure_node)

KZ_PACKAGES=(cmake g++ make libgtest-dev python3 python3-ezdxf qt6-base-dev libgl-dev zlib1g-dev
             fonts-ipafont-gothic fonts-dejavu-core poppler-utils locales qt6-translations-l10n)

package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

ensure_packages() {
    if [ $# -eq 0 ]; then
        ensure_packages "${KZ_PACKAGES[@]}" && ensure_node
        return
    fi
    local wanted=("$@")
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

# The build bundles the libraries of the three-dimensional view's page with esbuild, from
# npm packages, on Node.js: Debian's nodejs and npm unless a node and an npm are at hand
# already (a Node.js installed otherwise is used as it is).
ensure_node() {
    command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 && return 0
    ensure_packages nodejs npm
}

# Usage: ensure_locale de_DE.UTF-8
# Generates the locale (with locale-gen, from the locales package) when it is not installed
# yet, so that the tests of number text under a foreign process locale run. Needs root (or
# sudo); does nothing when the locale is there already.
ensure_locale() {
    local name="$1" charset="${1#*.}"
    local wanted
    wanted="$(printf '%s' "$name" | tr 'A-Z' 'a-z' | tr -d '-')"
    if locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-' | grep -qxF "$wanted"; then
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Locale $name is missing. Run as root or generate it first." >&2
            return 1
        fi
    fi
    echo "Generating locale: $name"
    if command -v locale-gen >/dev/null 2>&1 && [ -f /etc/locale.gen ]; then
        if grep -qE "^# *${name//./\\.} ${charset}\$" /etc/locale.gen; then
            "${sudo[@]}" sed -i -E "s/^# *(${name//./\\.} ${charset})\$/\\1/" /etc/locale.gen
        elif ! grep -qE "^${name//./\\.} ${charset}\$" /etc/locale.gen; then
            echo "$name $charset" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
        fi
        "${sudo[@]}" locale-gen
    else
        "${sudo[@]}" localedef -i "${name%%.*}" -f "$charset" "$name"
    fi
}

build_jobs() {
    nproc 2>/dev/null || echo 2
}
