#include "app/session/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "engine/shown_text.h"

namespace app {
namespace {

std::filesystem::path ModulePath() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path name = SWEEPDAY_WINDOW_MODULE;
  return error ? name : program.parent_path() / name;
}

// The loader's message names the file, whose path may hold anything.
std::string LoaderError() {
  const char* message = dlerror();
  return platform::ShownText(message ? message : "no reason given");
}

}  // namespace

int RunWindowModule(const CommandLine& options) {
  const std::filesystem::path path = ModulePath();
  // Never closed: the window's libraries may keep threads and exit handlers until the end.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::cerr << "sweepday: the window cannot start: " << LoaderError() << "\n"
              << "sweepday: without a window, use --headless" << std::endl;
    return 1;
  }
  auto* run = reinterpret_cast<WindowEntryPoint*>(dlsym(module, kWindowEntryPointName));
  if (!run) {
    std::cerr << "sweepday: " << platform::ShownText(path.string()) << " is not the window module: " << LoaderError()
              << std::endl;
    return 1;
  }
  return run(&options);
}

}  // namespace app
