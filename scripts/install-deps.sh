#!/usr/bin/env bash
# Installs what `make test` needs beyond Rust and a C++ compiler: cmake, ninja, clang 14 with
# its sanitizer runtime, GoogleTest, python3's jsonschema and rustup's clippy. Checks first and installs only
# what is missing, so a run on a machine that has everything takes a moment.
# Used by `make test` (its first step) and by .ci/run.
set -euo pipefail

need_apt=()
command -v cmake >/dev/null || need_apt+=(cmake)
command -v ninja >/dev/null || need_apt+=(ninja-build)
command -v clang++-14 >/dev/null || need_apt+=(clang-14)
compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.asan-x86_64.a" >/dev/null \
  || need_apt+=(libclang-rt-14-dev)
[ -e /usr/include/gtest/gtest.h ] || need_apt+=(libgtest-dev googletest)

# apt_install [apt-get options] packages...
apt_install() {
  echo "install-deps: installing $*" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      echo "install-deps: not root and no sudo: install $* with apt-get" >&2
      exit 1
    }
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq "$@" >/dev/null
}

[ ${#need_apt[@]} -eq 0 ] || apt_install "${need_apt[@]}"

# pip, where python3 is Debian's own: with --break-system-packages; without pip: Debian's
# package, without the recommended format checkers (pip does not install them either, and the
# tests must see the same validator everywhere).
if ! python3 -c 'import jsonschema' 2>/dev/null; then
  echo "install-deps: installing python3's jsonschema" >&2
  python3 -m pip install -q jsonschema 2>/dev/null \
    || python3 -m pip install -q --break-system-packages jsonschema 2>/dev/null \
    || apt_install --no-install-recommends python3-jsonschema
  python3 -c 'import jsonschema'
fi

if ! cargo clippy --version >/dev/null 2>&1; then
  echo "install-deps: installing clippy" >&2
  rustup component add clippy
fi
