# Debian packages the build needs; sourced by run.sh and test.sh.
SWEEPDAY_PACKAGES=(
  build-essential cmake pkg-config
  libsqlite3-dev nlohmann-json3-dev libglm-dev libstb-dev
  libgtest-dev libbenchmark-dev
  libsdl2-dev libgles-dev libegl-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core
  emscripten nodejs python3-fonttools chromium chromium-driver
  clang-14 libclang-rt-14-dev
  time sqlite3
)

ensure_packages() {
  local missing=()
  for pkg in "${SWEEPDAY_PACKAGES[@]}" "$@"; do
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
  # The machine's Node 20 brings npm with it; Debian's own nodejs has it as a package.
  command -v npm >/dev/null || ensure_packages npm
  if [ ! -d "$dir/node_modules/playwright-core" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error
  fi
}

build_jobs() { nproc 2>/dev/null || echo 2; }
