#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only when some are missing.
set -euo pipefail
packages=(
    build-essential clang cmake ninja-build ccache mold pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libgl-dev
    libpugixml-dev libsqlite3-dev libssl-dev zlib1g-dev libtag1-dev
    libblkid-dev libminiupnpc-dev libdirectfb-dev
    libbenchmark-dev pv
    qt6-base-private-dev lirc lirc-compat-remotes
    ffmpeg
    sqlite3
    qt6-5compat-dev
    iputils-ping
    python3-pyftpdlib python3-oauthlib curl
    wpasupplicant hostapd iproute2
    parted dosfstools ntfs-3g fdisk gdisk e2fsprogs
    minidlna
    samba smbclient cifs-utils
    lighttpd apache2
    libavutil-dev libnorm-dev
    libubootenv-tool
    # A screenless X server for runs and tests on Qt's xcb platform (its
    # plug-in comes with libqt6gui6); xvfb-run needs xauth.
    xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
