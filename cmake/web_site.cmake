# Assembles the web site in SITE from the page files in PAGE and the program (sweepday.js, its
# loader, minified here, and sweepday.wasm) in PROGRAM, and checks what the browser downloads.
#
# The program's files are named after their contents (sweepday.HASH.js), so a browser that
# keeps them for good never mixes an old file into a new release; the page and the service
# worker, which stay at fixed names, are told the names. Each file gets a gzip (zopfli) and a
# brotli neighbour for the server to send. The size line gives the gzip and brotli sizes, with a
# warning above TARGET_BYTES and a failure above LIMIT_BYTES (gzip).
file(MAKE_DIRECTORY ${SITE})

function(content_name source stem extension out)
  file(SHA256 ${source} hash)
  string(SUBSTRING ${hash} 0 16 hash)
  set(${out} ${stem}.${hash}.${extension} PARENT_SCOPE)
endfunction()
# The loader, minified when it is newer than the minified copy.
set(loader ${PROGRAM}/sweepday.min.js)
if(NOT EXISTS ${loader} OR ${PROGRAM}/sweepday.js IS_NEWER_THAN ${loader})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                          ${NODE} ${MINIFY_LOADER} ${TERSER_BUNDLE} ${PROGRAM}/sweepday.js ${loader}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
content_name(${loader} sweepday js PROGRAM_SCRIPT)
content_name(${PROGRAM}/sweepday.wasm sweepday wasm PROGRAM_WASM)
file(SIZE ${PROGRAM}/sweepday.wasm PROGRAM_WASM_BYTES)

# Earlier releases' program files go.
file(GLOB stale ${SITE}/sweepday.*)
foreach(file ${stale})
  get_filename_component(name ${file} NAME)
  if(NOT name MATCHES "^(${PROGRAM_SCRIPT}|${PROGRAM_WASM})(\\.br|\\.gz)?$")
    file(REMOVE ${file})
  endif()
endforeach()

file(COPY_FILE ${loader} ${SITE}/${PROGRAM_SCRIPT} ONLY_IF_DIFFERENT)
file(COPY_FILE ${PROGRAM}/sweepday.wasm ${SITE}/${PROGRAM_WASM} ONLY_IF_DIFFERENT)
foreach(file manifest.webmanifest icon.svg)
  file(COPY_FILE ${PAGE}/${file} ${SITE}/${file} ONLY_IF_DIFFERENT)
endforeach()
configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)

# The service worker's cache name changes with any file, so a new build replaces the old cache whole.
set(files index.html manifest.webmanifest icon.svg ${PROGRAM_SCRIPT} ${PROGRAM_WASM})
set(contents "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents ${hash})
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
configure_file(${PAGE}/sw.js.in ${SITE}/sw.js @ONLY)
list(APPEND files sw.js)

set(gzipTotal 0)
set(brotliTotal 0)
set(report "")
foreach(file ${files})
  set(path ${SITE}/${file})
  # Compressed again only when the file is newer than its compressed forms.
  if(NOT EXISTS ${path}.gz OR ${path} IS_NEWER_THAN ${path}.gz)
    execute_process(COMMAND ${ZOPFLI} -c ${path} OUTPUT_FILE ${path}.gz COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(NOT EXISTS ${path}.br OR ${path} IS_NEWER_THAN ${path}.br)
    execute_process(COMMAND ${BROTLI} -q 11 -f -o ${path}.br ${path} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(SIZE ${path}.gz gzipSize)
  file(SIZE ${path}.br brotliSize)
  math(EXPR gzipTotal "${gzipTotal} + ${gzipSize}")
  math(EXPR brotliTotal "${brotliTotal} + ${brotliSize}")
  string(APPEND report " ${file} ${gzipSize}/${brotliSize}")
endforeach()
math(EXPR gzipKb "${gzipTotal} / 1024")
math(EXPR brotliKb "${brotliTotal} / 1024")
message(STATUS "web download: ${gzipTotal} bytes gzip (${gzipKb} KB), ${brotliTotal} bytes brotli (${brotliKb} KB); "
               "gzip/brotli by file:${report}")
if(gzipTotal GREATER LIMIT_BYTES)
  message(FATAL_ERROR "the web download is ${gzipTotal} bytes gzip, above the limit of ${LIMIT_BYTES}")
elseif(gzipTotal GREATER TARGET_BYTES)
  message(WARNING "the web download is ${gzipTotal} bytes gzip, above the target of ${TARGET_BYTES}")
endif()
