# Writes OUT: a C++ source holding every JSON file under ROOT, by its path relative to ROOT.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.json)
list(SORT files)
set(body "")
foreach(file ${files})
  file(READ ${ROOT}/${file} text)
  # Line breaks and indentation mean nothing to the reader (JSON strings hold no raw line
  # breaks) and cost bytes in the browser's download.
  string(REGEX REPLACE "\r?\n[ \t]*" "" text "${text}")
  string(APPEND body "    {\"${file}\", R\"sweepday_json(${text})sweepday_json\"},\n")
endforeach()
file(WRITE ${OUT}.tmp "// Generated from content/data; do not edit.\n#include \"content/readers/embedded_files.h\"\n\nnamespace content {\n\nconst std::map<std::string, std::string_view>& EmbeddedFiles() {\n  static const std::map<std::string, std::string_view> files{\n${body}  };\n  return files;\n}\n\n}  // namespace content\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
