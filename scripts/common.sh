# Shared by ./run and ./test, which source it from the repository's root.

fail() {
  echo "$*" >&2
  exit 1
}

# Whether the package, or another that provides it (as some builds of nodejs provide npm), is installed.
is_installed() {
  [[ $(dpkg-query -W -f '${Status}' "$1" 2>/dev/null) == *"ok installed"* ]] ||
    dpkg-query -W -f '${Status}|${Provides}\n' 2>/dev/null | grep -E "ok installed\|(.*, )?$1( \(|,|\$)" >/dev/null
}

# Installs the packages of the named sections of packages.txt that are missing.
install_packages() {
  command -v dpkg-query >/dev/null ||
    fail "Tavrin installs its packages with apt. On another system, install what packages.txt lists and use the CMake presets."

  local section="" name reason missing=() reasons=()
  while read -r name reason; do
    case "$name" in
      "" | "#"*) ;;
      "["*) section=${name//[][]/} ;;
      *)
        [[ " $* " == *" $section "* ]] || continue
        is_installed "$name" && continue
        missing+=("$name")
        reasons+=("  $name: ${reason#\# }")
        ;;
    esac
  done <packages.txt
  ((${#missing[@]})) || return 0

  echo "Installing what is missing:"
  printf '%s\n' "${reasons[@]}"
  local as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Installing needs root, and there is no sudo. As root: apt-get install ${missing[*]}"
    echo "This needs root, so apt-get runs through sudo."
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One job a core, but no more than one a gigabyte of free memory. JOBS overrides it.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
  ((gigabytes >= 1)) || gigabytes=1
  echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --parallel "$(job_count)" ${1:+--target "$@"}
}
