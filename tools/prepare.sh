# What ./play, ./test and .ci/run share. Source it from the project's root.

say() { printf '%s\n' "$*" >&2; }

wanted_packages() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt; }

is_debian() { grep -qx 'ID=debian' /etc/os-release 2>/dev/null; }

missing_packages() {
  local installed
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  comm -23 <(wanted_packages | sort) <(sort <<<"$installed")
}

install_packages() {
  if ! is_debian; then
    # Their names differ here, so the build has to find out whether they are there.
    [[ -f build/build.ninja ]] || say "This is not Debian. Install your system's versions of:" $(wanted_packages)
    return
  fi

  local missing as_root=()
  missing=$(missing_packages)
  [[ -n $missing ]] || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "There is no sudo. Run this as root, then try again: apt-get install" $missing
      exit 1
    fi
    as_root=(sudo)
  fi
  say "Installing:" $missing
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends $missing
}

# As many jobs as there are cores, but no more than the memory holds: a compiler takes up to 1 GB.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
  echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build <preset> [target]
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" --target "${2:-all}" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}"
}

# run_tests <preset> [options for CTest]
run_tests() {
  build "$1"
  ctest --preset "$1" --parallel "$(job_count)" "${@:2}"
}
