# The browser build (emcmake; scripts/web.sh sets it up). The libraries are the static builds of
# scripts/web_deps.sh, which name their targets `-static`; the game links the usual names.
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  if(TARGET ${lib}::${lib}-static AND NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# Emscripten 3.1.6's libc++ has coroutines only as std::experimental: a small <coroutine> maps them.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The map loader reports a bad template by throwing: exceptions stay on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(PEELWORKS_WEB_DIR "${CMAKE_SOURCE_DIR}/app/web")
# Packs the assets loaded after the start (peelworks-later.data).
find_program(PEELWORKS_FILE_PACKAGER file_packager HINTS "${EMSCRIPTEN_ROOT_PATH}/tools" /usr/share/emscripten/tools
             REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)  # writes the service worker
# The packed assets are made smaller at build time (scripts/web_deps.sh installs the tools):
# Debian's vorbis-tools, fonttools and optipng.
find_program(PEELWORKS_OGGENC oggenc REQUIRED)
find_program(PEELWORKS_PYFTSUBSET pyftsubset REQUIRED)
find_program(PEELWORKS_OPTIPNG optipng REQUIRED)
# What the web's fonts keep: Latin (with its extensions and accents), Greek, Cyrillic, and the
# punctuation, currency, arrow, shape and symbol blocks; every text of the game's string tables
# is in these, and so is whatever a player is likely to type as a name. A character outside them
# shows as the font's empty box.
set(PEELWORKS_WEB_FONT_CHARS "U+0020-007E,U+00A0-024F,U+0300-036F,U+0370-03FF,U+0400-04FF,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+2500-25FF,U+2600-26FF,U+2700-27BF,U+FFFD")

# emcc's JavaScript optimiser needs Debian's acorn (node-acorn), which a Node from elsewhere on the
# path (e.g. NodeSource's) does not look for: the link finds it however the build is started.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs")
endif()

# The web's own copies of assets, in the build folder's web-assets/ (the tree's files stay as
# they are; the desktop build uses them): every sound as Ogg Vorbis instead of WAV (a tenth of
# the size; the game finds either, by its name without the extension), the fonts cut down to
# the characters above, and every PNG compressed again, losslessly, by optipng (a quarter
# smaller: the same pixels, without the text chunks). Sets `outputs` in the caller to the files
# made.
function(peelworks_web_assets dir outputs)
  set(made)
  file(GLOB wavs CONFIGURE_DEPENDS "${PEELWORKS_ASSET_DIR}/sounds/*.wav")
  foreach(wav IN LISTS wavs)
    get_filename_component(name "${wav}" NAME_WE)
    set(ogg "${dir}/sounds/${name}.ogg")
    # A fixed stream serial: the same WAV always makes the same bytes (the service worker
    # names a build by its files' digests).
    add_custom_command(OUTPUT "${ogg}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}/sounds"
      COMMAND ${PEELWORKS_OGGENC} --quiet --quality 3 --serial 1 --output "${ogg}" "${wav}"
      DEPENDS "${wav}" COMMENT "Ogg Vorbis for the web: sounds/${name}" VERBATIM)
    list(APPEND made "${ogg}")
  endforeach()
  file(GLOB fonts CONFIGURE_DEPENDS "${PEELWORKS_ASSET_DIR}/fonts/*.ttf")
  foreach(font IN LISTS fonts)
    get_filename_component(name "${font}" NAME)
    set(cut "${dir}/fonts/${name}")
    add_custom_command(OUTPUT "${cut}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}/fonts"
      COMMAND ${PEELWORKS_PYFTSUBSET} "${font}" "--unicodes=${PEELWORKS_WEB_FONT_CHARS}" "--layout-features=*"
              "--output-file=${cut}"
      DEPENDS "${font}" COMMENT "Font for the web: fonts/${name}" VERBATIM)
    list(APPEND made "${cut}")
  endforeach()
  file(GLOB_RECURSE pngs CONFIGURE_DEPENDS RELATIVE "${PEELWORKS_ASSET_DIR}" "${PEELWORKS_ASSET_DIR}/*.png")
  foreach(rel IN LISTS pngs)
    set(out "${dir}/png/${rel}")
    get_filename_component(outdir "${out}" DIRECTORY)
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${outdir}"
      COMMAND ${PEELWORKS_OPTIPNG} -quiet -o2 -strip all -clobber -out "${out}" "${PEELWORKS_ASSET_DIR}/${rel}"
      DEPENDS "${PEELWORKS_ASSET_DIR}/${rel}" VERBATIM)
    list(APPEND made "${out}")
  endforeach()
  set(${outputs} "${made}" PARENT_SCOPE)
endfunction()

# The page: index.html, peelworks.js, peelworks.wasm and peelworks.data (the packed assets), in
# the build folder's site/ (what a server hands out).
function(peelworks_web_program target)
  set(site "${CMAKE_BINARY_DIR}/site")
  set(web_assets "${CMAKE_BINARY_DIR}/web-assets")
  peelworks_web_assets("${web_assets}" web_asset_files)
  add_custom_target(${target}_web_assets DEPENDS ${web_asset_files})
  add_dependencies(${target} ${target}_web_assets)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web_asset_files})
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${site}")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sEXIT_RUNTIME=1
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sFETCH=1  # the live services' HTTP (engine/sdk/Http.cpp)
    "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency']"
    # SDL's audio calls these from its own JavaScript, which the linker cannot see (a file: a
    # `$` does not survive the build tool's quoting).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PEELWORKS_WEB_DIR}/library_funcs.json"
    "SHELL:--pre-js ${PEELWORKS_WEB_DIR}/pre.js"
    # The assets keep their resource paths under /assets (README.md files are no asset); the
    # sounds, fonts and PNGs are the web's own copies.
    "SHELL:--preload-file ${PEELWORKS_ASSET_DIR}@/assets"
    "SHELL:--exclude-file *README.md"
    "SHELL:--exclude-file ${PEELWORKS_ASSET_DIR}/sounds/*.wav"
    "SHELL:--exclude-file ${PEELWORKS_ASSET_DIR}/fonts/*.ttf"
    "SHELL:--exclude-file ${PEELWORKS_ASSET_DIR}/*.png"
    "SHELL:--preload-file ${web_assets}/sounds@/assets/sounds"
    "SHELL:--preload-file ${web_assets}/fonts@/assets/fonts"
    "SHELL:--preload-file ${web_assets}/png@/assets"
    "SHELL:--exclude-file ${web_assets}/png/DOWNLOAD"
    # Not needed to start: packed apart, loaded once the game takes input (pre.js).
    "SHELL:--exclude-file ${PEELWORKS_ASSET_DIR}/DOWNLOAD")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PEELWORKS_WEB_DIR}/pre.js")
  # Then the page, the app's manifest with its icons (drawn from the game's own art by
  # tools/make_icon: the desktop's 256-pixel one and the 192 and 512 an installed app asks for), and last the service worker, which names every file of this build with its digest.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PEELWORKS_WEB_DIR}/sw.js"
    "${PEELWORKS_WEB_DIR}/index.html" "${PEELWORKS_WEB_DIR}/manifest.webmanifest")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PEELWORKS_WEB_DIR}/index.html" "${site}/index.html"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PEELWORKS_WEB_DIR}/manifest.webmanifest"
            "${site}/manifest.webmanifest"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/app/peelworks.png" "${site}/icon.png"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/app/peelworks-192.png" "${site}/icon-192.png"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/app/peelworks-512.png" "${site}/icon-512.png"
    COMMAND ${PEELWORKS_FILE_PACKAGER} "${site}/peelworks-later.data"
            "--preload" "${web_assets}/png/DOWNLOAD@/assets/DOWNLOAD"
            "--js-output=${site}/peelworks-later.js"
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/scripts/web_site.py" "${PEELWORKS_WEB_DIR}/sw.js" "${site}")
endfunction()
