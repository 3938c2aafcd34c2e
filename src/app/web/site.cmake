# Lays out the site around the linked game: the code and content from the
# build folder, the page, the manifest, the game font, the icons drawn from
# the game's art; then site_index.cmake writes the page's script and the
# offline cache with the hash of every file.
file(MAKE_DIRECTORY ${SITE})
foreach(f capeworks.wasm capeworks.data capeworks_synth.js capeworks_synth.wasm)
  configure_file(${LINKED}/${f} ${SITE}/${f} COPYONLY)
endforeach()
# The content packer names each build with a random id (kept for a cache
# the game does not use); the id made of the content's hash gives the same
# site for the same sources, byte for byte.
file(READ ${LINKED}/capeworks.js code)
file(SHA256 ${LINKED}/capeworks.data data_hash)
string(SUBSTRING ${data_hash} 0 32 h)
string(REGEX REPLACE "(^........)(....)(....)(....)(.*)" "\\1-\\2-\\3-\\4-\\5" uuid ${h})
string(REGEX REPLACE "\"package_uuid\":\"[-0-9a-f]+\"" "\"package_uuid\":\"${uuid}\"" code "${code}")
file(WRITE ${SITE}/capeworks.js.new "${code}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SITE}/capeworks.js.new ${SITE}/capeworks.js)
file(REMOVE ${SITE}/capeworks.js.new)
foreach(f index.html saves.js manifest.webmanifest)
  configure_file(${WEB_DIR}/site/${f} ${SITE}/${f} COPYONLY)
endforeach()
if(NOT EXISTS ${FONT})
  message(FATAL_ERROR "the game font ${FONT} is missing (Debian package fonts-comic-neue)")
endif()
configure_file(${FONT} ${SITE}/fonts/ComicNeue-Bold.otf COPYONLY)

# The icon: the splash screen's sky with the game's logo over it, kept
# within the middle of the square so that a round mask leaves it whole.
function(svg_body out file prefix)
  file(READ ${file} text)
  string(REGEX REPLACE "^[^<]*<svg[^>]*>" "" text "${text}")
  string(REGEX REPLACE "</svg>[^<]*$" "" text "${text}")
  string(REPLACE "id=\"" "id=\"${prefix}" text "${text}")
  string(REPLACE "url(#" "url(#${prefix}" text "${text}")
  string(REPLACE "href=\"#" "href=\"#${prefix}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
svg_body(sky ${CONTENT}/pictures/rooms/splash.svg s_)
svg_body(logo ${CONTENT}/pictures/rooms/logo.svg l_)
set(icon_svg ${SITE}/icons/icon.svg)
file(WRITE ${icon_svg}.new "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">\n<g transform=\"translate(0 -199) scale(1.4222)\">${sky}</g>\n<g transform=\"translate(61 158) scale(1.3)\">${logo}</g>\n</svg>\n")
file(MAKE_DIRECTORY ${SITE}/icons)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${icon_svg}.new ${icon_svg} RESULT_VARIABLE same OUTPUT_QUIET ERROR_QUIET)
# How the pictures are made, kept in the build folder: a build whose icons
# were made another way makes them again, even from the same drawing.
set(icon_recipe "svgpng, then pngquant --quality=90-100 --speed 1 --strip")
set(icon_made ${LINKED}/icons.made)
set(made_as "")
if(EXISTS ${icon_made})
  file(READ ${icon_made} made_as)
endif()
if(NOT same EQUAL 0 OR NOT made_as STREQUAL icon_recipe OR NOT EXISTS ${SITE}/icons/icon-512.png)
  file(RENAME ${icon_svg}.new ${icon_svg})
  if(NOT SVGPNG OR NOT EXISTS ${SVGPNG})
    message(FATAL_ERROR "the icons need the native svgpng tool (CAPEWORKS_SVGPNG), not '${SVGPNG}'")
  endif()
  # Debian's pngquant makes each a palette picture of a third of the size,
  # alike to the eye (it keeps the original when it cannot reach quality 90).
  find_program(PNGQUANT pngquant)
  if(NOT PNGQUANT)
    message(FATAL_ERROR "the icons need pngquant (Debian package pngquant)")
  endif()
  foreach(size 192 512)
    set(icon ${SITE}/icons/icon-${size}.png)
    execute_process(COMMAND ${SVGPNG} ${icon_svg} ${icon} ${size} ${size} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "svgpng could not draw the ${size} pixel icon")
    endif()
    execute_process(COMMAND ${PNGQUANT} --quality=90-100 --speed 1 --strip --force --output ${icon} ${icon}
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 AND NOT rc EQUAL 99)
      message(FATAL_ERROR "pngquant failed on the ${size} pixel icon")
    endif()
  endforeach()
  file(WRITE ${icon_made} "${icon_recipe}")
else()
  file(REMOVE ${icon_svg}.new)
endif()

include(${WEB_DIR}/site_index.cmake)
