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

# emcc's JavaScript optimiser needs Debian's acorn (node-acorn), which a Node from elsewhere on the
# path (e.g. NodeSource's) does not look for: the link finds it however the build is started.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=/usr/share/nodejs")
endif()

# The page: index.html, peelworks.js, peelworks.wasm and peelworks.data (the packed assets), in
# the build folder's site/ (what a server hands out).
function(peelworks_web_program target)
  set(site "${CMAKE_BINARY_DIR}/site")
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
    # The assets keep their resource paths under /assets (README.md files are no asset).
    "SHELL:--preload-file ${PEELWORKS_ASSET_DIR}@/assets"
    "SHELL:--exclude-file *README.md"
    # Not needed to start: packed apart, loaded once the game takes input (pre.js).
    "SHELL:--exclude-file ${PEELWORKS_ASSET_DIR}/DOWNLOAD")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PEELWORKS_WEB_DIR}/pre.js")
  # Then the page, the app's manifest with its icon (the desktop icon, drawn from the game's own
  # art), and last the service worker, which names every file of this build with its digest.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PEELWORKS_WEB_DIR}/sw.js"
    "${PEELWORKS_WEB_DIR}/index.html" "${PEELWORKS_WEB_DIR}/manifest.webmanifest")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PEELWORKS_WEB_DIR}/index.html" "${site}/index.html"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PEELWORKS_WEB_DIR}/manifest.webmanifest"
            "${site}/manifest.webmanifest"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/app/peelworks.png" "${site}/icon.png"
    COMMAND ${PEELWORKS_FILE_PACKAGER} "${site}/peelworks-later.data"
            "--preload" "${PEELWORKS_ASSET_DIR}/DOWNLOAD@/assets/DOWNLOAD" "--exclude" "*README.md"
            "--js-output=${site}/peelworks-later.js"
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/scripts/web_site.py" "${PEELWORKS_WEB_DIR}/sw.js" "${site}")
endfunction()
