# Emscripten settings for the web preset. The system's own configuration freezes its
# library cache, which has no build of the C++ library with wasm exceptions, so the web
# build keeps a cache of its own inside its build folder (SWEEPDAY_EM_CACHE, set by the
# preset) and lets emcc fill it on first use.
import os

LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '/usr/bin/node'
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
FROZEN_CACHE = False
CACHE = os.environ['SWEEPDAY_EM_CACHE']

# emcc's JavaScript optimiser needs acorn, which Debian installs as a system node module.
os.environ['NODE_PATH'] = '/usr/share/nodejs'
