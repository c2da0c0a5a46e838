# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh: installs the Debian 12 packages the build needs, once.
QUAVOLIN_PACKAGES=(
    g++ cmake ninja-build pkg-config git
    qt6-base-dev qt6-declarative-dev qt6-multimedia-dev libgl-dev
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
    qml6-module-qtmultimedia qml6-module-qttest
    qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
    rapidjson-dev libsndfile1-dev librubberband-dev libgtest-dev libgmock-dev libbenchmark-dev
    pulseaudio pulseaudio-utils fonts-dejavu-core
    xvfb at-spi2-core dbus-daemon dbus-bin
)

quavolin_install_missing() {
    local missing=()
    for pkg in "${QUAVOLIN_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

quavolin_jobs() {
    nproc 2>/dev/null || echo 2
}
