#!/usr/bin/env bash
# The desktop entries, the MIME types and the AppStream metadata the package installs pass the
# freedesktop.org validators; the MIME types give each calculation file's extension its type.
# Skipped (77) when none of the validators is installed.
# Usage: validate_metadata_test.sh PACKAGING_DIR CONFIGURED_METAINFO
set -euo pipefail
packaging=$1 metainfo=$2
ran=0 failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

if command -v desktop-file-validate >/dev/null; then
  ran=1
  for entry in "$packaging"/*.desktop; do
    desktop-file-validate "$entry" || fail "$(basename "$entry")"
  done
fi
if command -v appstreamcli >/dev/null; then
  ran=1
  appstreamcli validate --no-net --pedantic "$metainfo" >"${TMPDIR:-/tmp}/appstream.$$" 2>&1 ||
    fail "$(cat "${TMPDIR:-/tmp}/appstream.$$")"
  rm -f "${TMPDIR:-/tmp}/appstream.$$"
fi
if command -v update-mime-database >/dev/null; then
  ran=1
  mime=$(mktemp -d)
  trap 'rm -rf "$mime"' EXIT
  mkdir -p "$mime/packages"
  cp "$packaging/br.com.quorvel.Quorvel.xml" "$mime/packages/"
  update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database refused the MIME types"
  for pair in exp30:application/x-quorvel-calculo e12:application/x-quorvel-calculo-anterior \
    ejf:application/x-quorvel-calculo-anterior e20:application/x-quorvel-calculo-anterior \
    ex20:application/x-quorvel-calculo-anterior ex21:application/x-quorvel-calculo-anterior; do
    grep -qx "[0-9]*:${pair#*:}:\*\.${pair%%:*}" "$mime/globs2" ||
      fail "*.${pair%%:*} is not ${pair#*:}"
  done
  # Every type the program's desktop entry opens is one the MIME file defines.
  for type in $(sed -n 's/^MimeType=//p' "$packaging"/br.com.quorvel.Quorvel.desktop | tr ';' ' '); do
    [ -f "$mime/${type}.xml" ] || fail "the desktop entry opens $type, which is not defined"
  done
fi
[ "$ran" -eq 1 ] || {
  echo "SKIPPED: no desktop-file-validate, appstreamcli or update-mime-database"
  exit 77
}
[ "$failures" -eq 0 ]
