#!/usr/bin/env bash
# Sets up the machine (packages, configure, build) and starts the main program on this
# machine's display (under Xvfb when there is none).
#
# While the user's data directory has no index tables installed (no lista.tab), the program
# starts in its demonstration mode, on a fresh copy of the fictitious example tables, and the
# user's data directory is left alone; `scripts/run.sh --normal` starts it normally all the
# same (it then offers to download the tables). Other arguments go to the program.
# QUORVEL_BUILD_DIR=<folder> runs the program built there and skips the set-up.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${QUORVEL_BUILD_DIR:-}" ]; then
  build="$QUORVEL_BUILD_DIR"
else
  ./scripts/setup.sh
  build=build
fi
program="$build/src/app/quorvel"

normal=0
arguments=()
for argument in "$@"; do
  if [ "$argument" = "--normal" ]; then
    normal=1
  else
    arguments+=("$argument")
  fi
done

# The data directory as the program computes it (src/core/common/app_folders.cpp): the
# application-data folder is QUORVEL_APPDATA, else XDG_DATA_HOME, else ~/.local/share.
appdata="${QUORVEL_APPDATA:-${XDG_DATA_HOME:-$HOME/.local/share}}"
data="$appdata/Quorvel/viduvida"
if [ "$normal" -eq 0 ] && [ ! -f "$data/lista.tab" ]; then
  echo "Sem tabelas instaladas em $data: iniciando a DEMONSTRAÇÃO com tabelas fictícias" \
    "(para iniciar normalmente: scripts/run.sh --normal)"
  arguments=(--demonstracao "${arguments[@]}")
fi

[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$program" "${arguments[@]}"
fi
exec "$program" "${arguments[@]}"
