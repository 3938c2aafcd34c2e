# The index of a laid-out site (cmake -DSITE=folder -DWEB_DIR=src/app/web
# -P site_index.cmake): the page's script with the size and hash of the
# game's code and content, which it loads itself (a progress bar, a retry),
# and the offline cache's worker with the hash of every file of the site,
# so that a returning player downloads only the files that changed. The
# same files give the same index, byte for byte.
set(game capeworks.js capeworks.wasm capeworks.data capeworks_synth.js capeworks_synth.wasm)
set(table "")
foreach(f ${game})
  if(NOT EXISTS ${SITE}/${f})
    message(FATAL_ERROR "the site lacks ${f}")
  endif()
  file(SIZE ${SITE}/${f} size)
  file(SHA256 ${SITE}/${f} h)
  string(SUBSTRING ${h} 0 16 h)
  string(APPEND table "\n  '${f}': { size: ${size}, hash: '${h}' },")
endforeach()
set(GAME_FILES "{${table}\n}")
configure_file(${WEB_DIR}/site/app.js ${SITE}/app.js @ONLY)

set(files index.html app.js saves.js manifest.webmanifest fonts/ComicNeue-Bold.otf icons/icon.svg icons/icon-192.png
          icons/icon-512.png ${game})
set(table "")
foreach(f ${files})
  if(NOT EXISTS ${SITE}/${f})
    message(FATAL_ERROR "the site lacks ${f}")
  endif()
  file(SHA256 ${SITE}/${f} h)
  string(SUBSTRING ${h} 0 16 h)
  string(APPEND table "\n  '${f}': '${h}',")
endforeach()
set(FILES "{${table}\n}")
configure_file(${WEB_DIR}/site/sw.js.in ${SITE}/sw.js @ONLY)
