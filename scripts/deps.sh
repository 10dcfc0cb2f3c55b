#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing.
# Sourced by scripts/start, scripts/test and scripts/fuzz; safe to run again (does nothing then).
set -euo pipefail

# What the build, the tests and the package (cpack's library scan, the validators) need, then what the program needs at run time (one list, shared
# with the package: scripts/runtime-packages.txt).
ROVO_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev
  libjpeg62-turbo-dev libwmf-dev libemf2svg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format-14  # the format check (tests/format) is pinned to this version
  dpkg-dev file desktop-file-utils appstream
  xvfb x11-utils  # the window title test reads titles back from an X server
)
while read -r rovo_package _; do
  case "$rovo_package" in ''|'#'*) continue ;; esac
  ROVO_PACKAGES+=("$rovo_package")
done < "$(dirname "${BASH_SOURCE[0]}")/runtime-packages.txt"
unset rovo_package
[ "${ROVO_WITH_CLANG:-0}" = 1 ] && ROVO_PACKAGES+=(clang libclang-rt-14-dev)

rovo_missing_packages() {
  local p
  for p in "${ROVO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

rovo_install_deps() {
  local missing
  missing=$(rovo_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages:" $missing
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}
