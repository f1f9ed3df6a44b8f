# The C and C++ files of the project, tracked by git, one a line; sourced by format.sh and
# check_style.sh so that both look at the same files. The tree holds no third-party code.
cxx_files() {
  git ls-files -- '*.c' '*.cpp' '*.h'
}
