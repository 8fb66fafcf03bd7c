#!/usr/bin/env bash
# Installs what is needed, builds the program and the converter tool
# (build/tools/component_stream) and starts the program. JOBS sets the build's
# parallelism (default: the number of cores). Without a display
# the program runs headless: it clicks its test button itself and writes a
# PNG of the preview window, whose path it prints.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${JOBS:-$(nproc)}" --target Zelkova component_stream

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running Zelkova headless (offscreen)."
  QT_QPA_PLATFORM=offscreen exec build/app/Zelkova --headless-demo "$@"
fi
exec build/app/Zelkova "$@"
