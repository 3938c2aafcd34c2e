# The browser build (emcmake): the game library and the browser front end, linked
# into capeworks.js + capeworks.wasm with the content packed beside them,
# then the site around them (page, manifest, icons, font, offline cache).
set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/app/web)
set(CAPEWORKS_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder the site is written into")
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
  RUNTIME_OUTPUT_DIRECTORY ${CAPEWORKS_WEB_SITE}
  LINK_DEPENDS "${WEB_DIR}/library.js;${CONTENT_FILES}")

file(GLOB SITE_FILES CONFIGURE_DEPENDS ${WEB_DIR}/site/*)
# The site around the game, laid out again at every build (it is quick).
add_custom_target(capeworks_site ALL
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${WEB_DIR} -DSITE=${CAPEWORKS_WEB_SITE} -DCONTENT=${CMAKE_SOURCE_DIR}/content
          -DSVGPNG=${CAPEWORKS_SVGPNG} -DFONT=${CAPEWORKS_GAME_FONT} -P ${WEB_DIR}/site.cmake
  DEPENDS capeworks_web ${SITE_FILES}
  VERBATIM)
