# Assembles the web site in SITE from the page files in PAGE and the program (sweepday.js and
# sweepday.wasm) in PROGRAM, gives the service worker a cache name from the files' contents,
# and checks what the browser downloads: a line with the gzip sizes, a warning above
# TARGET_BYTES and a failure above LIMIT_BYTES.
file(MAKE_DIRECTORY ${SITE})
foreach(file index.html manifest.webmanifest icon.svg)
  file(COPY_FILE ${PAGE}/${file} ${SITE}/${file} ONLY_IF_DIFFERENT)
endforeach()
foreach(file sweepday.js sweepday.wasm)
  file(COPY_FILE ${PROGRAM}/${file} ${SITE}/${file} ONLY_IF_DIFFERENT)
endforeach()

set(contents "")
foreach(file index.html manifest.webmanifest icon.svg sweepday.js sweepday.wasm)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents ${hash})
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
configure_file(${PAGE}/sw.js.in ${SITE}/sw.js @ONLY)

set(total 0)
set(report "")
set(scratch ${SITE}/../site-size)
file(MAKE_DIRECTORY ${scratch})
foreach(file index.html manifest.webmanifest icon.svg sw.js sweepday.js sweepday.wasm)
  file(ARCHIVE_CREATE OUTPUT ${scratch}/${file}.gz PATHS ${SITE}/${file} FORMAT raw COMPRESSION GZip
       COMPRESSION_LEVEL 9)
  file(SIZE ${scratch}/${file}.gz size)
  math(EXPR total "${total} + ${size}")
  string(APPEND report " ${file} ${size}")
endforeach()
math(EXPR totalKb "${total} / 1024")
message(STATUS "web download: ${total} bytes gzip (${totalKb} KB):${report}")
if(total GREATER LIMIT_BYTES)
  message(FATAL_ERROR "the web download is ${total} bytes gzip, above the limit of ${LIMIT_BYTES}")
elseif(total GREATER TARGET_BYTES)
  message(WARNING "the web download is ${total} bytes gzip, above the target of ${TARGET_BYTES}")
endif()
