# Debian packages the build, the game, the tests and the benches use; sourced by run.sh and
# test.sh. cmake/required_tools.cmake checks the programs and files that come from them.
SWEEPDAY_PACKAGES=(
  build-essential cmake pkg-config
  libsqlite3-dev nlohmann-json3-dev libglm-dev libstb-dev
  libgtest-dev libbenchmark-dev
  libsdl2-dev libgles-dev libegl-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0
  fonts-dejavu-core fonts-comfortaa fonttools
  emscripten binaryen nodejs node-terser zopfli brotli chromium
  clang-14 libclang-rt-14-dev clang-format clang-tidy
  time sqlite3 python3
)

ensure_packages() {
  local wanted=("${SWEEPDAY_PACKAGES[@]}" "$@")
  # Node.js from nodesource brings its own npm; Debian's nodejs has it as a package of its own.
  command -v npm >/dev/null || wanted+=(npm)
  local missing=()
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# The browser tests' driver, pinned by tests/browser/package-lock.json; it drives the system's
# Chromium and downloads no browser of its own.
ensure_browser_driver() {
  local dir=tests/browser
  if [ ! -d "$dir/node_modules/playwright-core" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error
  fi
}

# How many compilers or tests run at once: JOBS=N, by default the number of cores.
build_jobs() {
  local jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
  if ! [[ "$jobs" =~ ^[1-9][0-9]{0,3}$ ]]; then
    echo "JOBS must be a whole number from 1 to 9999, not '$jobs'" >&2
    exit 2
  fi
  echo "$jobs"
}

# Emscripten builds its libraries and binaryen optimises on every core unless told otherwise.
limit_tool_threads() {
  export EMCC_CORES=$1 BINARYEN_CORES=$1
}
