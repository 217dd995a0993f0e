# The browser build (scripts/web.sh): the game alone, compiled by Emscripten against SDL2,
# SDL2_image and SDL2_mixer built for it, with the data folder (music renderings included) packed
# beside it. Platform files ending in _web.cpp stand in for those ending in _native.cpp and for the X11
# ones; of the system's files the page takes the POSIX ones.
set(ZELVO_WEB_PREFIX "" CACHE PATH "Where the SDL libraries for Emscripten are installed")
set(ZELVO_WEB_DATA "" CACHE PATH "The data folder to pack")

file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "_native\\.cpp$|_windows\\.cpp$|/x11_box_focus\\.cpp$|/x11_window_manager\\.cpp$")
add_executable(zelvo ${WEB_SOURCES})
# The page names its data folder; there is no installed one.
set_property(SOURCE src/core/data_folder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             ZELVO_SHARE_FROM_BIN="../share/zelvo")
target_include_directories(zelvo PRIVATE src ${ZELVO_WEB_PREFIX}/include/SDL2)
target_link_libraries(zelvo PRIVATE ${ZELVO_WEB_PREFIX}/lib/libSDL2_mixer.a
                      ${ZELVO_WEB_PREFIX}/lib/libSDL2_image.a ${ZELVO_WEB_PREFIX}/lib/libSDL2.a)
set(WEB_SHELL ${CMAKE_SOURCE_DIR}/packaging/web/shell.html)
set_target_properties(zelvo PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${WEB_SHELL};${ZELVO_WEB_DATA}/.stamp")
# The page starts the game itself, with arguments from its address, once a player asks.
# The page is small and left as written: the HTML minifier of this Emscripten fails.
target_link_options(zelvo PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINVOKE_RUN=0
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[\"callMain\",\"FS\"]"
  # SDL's audio needs these JavaScript helpers, which this Emscripten leaves out otherwise;
  # named in a file since CMake cannot pass their dollar signs through the shell.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/packaging/web/library_functions.json)
target_link_options(zelvo PRIVATE
  "SHELL:--shell-file ${WEB_SHELL}"
  "SHELL:--preload-file ${ZELVO_WEB_DATA}@/data"
  "SHELL:--exclude-file *.stamp")
