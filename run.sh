#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds into build/ and starts the app. Arguments go to the app.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
quavolin_install_missing
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(quavolin_jobs)"
exec build/quavolin "$@"
