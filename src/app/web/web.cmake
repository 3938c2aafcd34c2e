# The browser build (emcmake): the game library and the browser front end, linked
# into capeworks.js + capeworks.wasm with the content packed beside them,
# and the sound maker that runs in a worker (capeworks_synth.js + .wasm);
# all are linked in the build folder, then the site is laid out in a folder
# of its own: page, code, content, manifest, icons, font, offline cache.
set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/app/web)
set(CAPEWORKS_WEB_SITE ${CMAKE_BINARY_DIR}/../site CACHE PATH "Folder the site is written into (nothing else goes there)")
set(WEB_LINKED ${CMAKE_BINARY_DIR}/linked)
set(CAPEWORKS_SVGPNG "" CACHE FILEPATH "The native svgpng tool, which draws the icons")
set(CAPEWORKS_GAME_FONT /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf CACHE FILEPATH "The game font")

# Exceptions are the browser's own (the content loader reports mistakes by
# throwing); the build is for size and speed alike.
set(WEB_FLAGS -fwasm-exceptions -O2)
target_compile_options(capeworks_core_objects PUBLIC ${WEB_FLAGS})
target_compile_options(capeworks_core PUBLIC ${WEB_FLAGS})
target_compile_options(capeworks_game PUBLIC ${WEB_FLAGS})

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${WEB_DIR}/*.cpp ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
file(GLOB_RECURSE CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
add_executable(capeworks_web ${WEB_SOURCES})
target_link_libraries(capeworks_web PRIVATE capeworks_game)
target_link_options(capeworks_web PRIVATE ${WEB_FLAGS}
  "SHELL:--js-library ${WEB_DIR}/library.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString)
set_target_properties(capeworks_web PROPERTIES
  OUTPUT_NAME capeworks SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${WEB_LINKED}
  LINK_DEPENDS "${WEB_DIR}/library.js;${CONTENT_FILES}")

# The sound maker: the synthesiser alone, for a Web Worker.
add_executable(capeworks_synth ${WEB_DIR}/synth/synth_worker.cpp)
target_link_libraries(capeworks_synth PRIVATE capeworks_core)
target_link_options(capeworks_synth PRIVATE ${WEB_FLAGS}
  "SHELL:--pre-js ${WEB_DIR}/synth/worker_pre.js"
  -sENVIRONMENT=worker
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall)
set_target_properties(capeworks_synth PROPERTIES
  OUTPUT_NAME capeworks_synth SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${WEB_LINKED}
  LINK_DEPENDS "${WEB_DIR}/synth/worker_pre.js")

file(GLOB SITE_FILES CONFIGURE_DEPENDS ${WEB_DIR}/site/*)
# The site around the game, laid out again at every build (it is quick).
add_custom_target(capeworks_site ALL
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${WEB_DIR} -DSITE=${CAPEWORKS_WEB_SITE} -DLINKED=${WEB_LINKED}
          -DCONTENT=${CMAKE_SOURCE_DIR}/content
          -DSVGPNG=${CAPEWORKS_SVGPNG} -DFONT=${CAPEWORKS_GAME_FONT} -P ${WEB_DIR}/site.cmake
  DEPENDS capeworks_web capeworks_synth ${SITE_FILES} ${WEB_DIR}/site.cmake ${WEB_DIR}/site_index.cmake
  VERBATIM)
