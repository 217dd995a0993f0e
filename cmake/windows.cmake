# The Windows build: the DLLs beside the programs, a console twin of the game for the
# command-line aids, and the zip package zelvo-VERSION-windows-x86_64.zip.

# The game shows no console window; zelvo-console.exe is the same program for a terminal.
set_target_properties(zelvo PROPERTIES WIN32_EXECUTABLE ON)
add_executable(zelvo_console src/app/main.cpp src/app/main_loop_native.cpp)
target_link_libraries(zelvo_console PRIVATE zelvo_sdl)
# The tools keep their own main (console programs); SDL's headers would rename it.
foreach(folder ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/tests)
  get_property(programs DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(program ${programs})
    get_target_property(type ${program} TYPE)
    if(type STREQUAL "EXECUTABLE" AND NOT program MATCHES "^zelvo(_console)?$")
      target_compile_definitions(${program} PRIVATE SDL_MAIN_HANDLED)
    endif()
  endforeach()
endforeach()
# mingw's own main calls WinMain, which SDL2main turns into the game's SDL_main.
target_link_libraries(zelvo PRIVATE mingw32 ${SDL2_MAIN_LIBRARY})
target_link_libraries(zelvo_console PRIVATE mingw32 ${SDL2_MAIN_LIBRARY})
set_target_properties(zelvo_console PROPERTIES OUTPUT_NAME zelvo-console)

set(ZELVO_RUNTIME_DLLS)
foreach(dll SDL2.dll SDL2_image.dll SDL2_mixer.dll)
  list(APPEND ZELVO_RUNTIME_DLLS ${ZELVO_CROSS_PREFIX}/bin/${dll})
endforeach()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND ZELVO_RUNTIME_DLLS ${found})
endforeach()
foreach(dll ${ZELVO_RUNTIME_DLLS})
  if(NOT EXISTS ${dll})
    message(FATAL_ERROR "${dll} is missing: scripts/windows.sh builds the libraries")
  endif()
endforeach()
file(COPY ${ZELVO_RUNTIME_DLLS} DESTINATION ${CMAKE_BINARY_DIR})

set(ZELVO_ZIP_NAME zelvo-${PROJECT_VERSION}-windows-x86_64)
set(ZELVO_ZIP ${CMAKE_BINARY_DIR}/${ZELVO_ZIP_NAME}.zip)
set(stage ${CMAKE_BINARY_DIR}/package/${ZELVO_ZIP_NAME})
# The texts with Windows line endings, which every Windows editor shows as lines.
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt ${CMAKE_BINARY_DIR}/README.txt
               @ONLY NEWLINE_STYLE CRLF)
add_custom_command(
  OUTPUT ${ZELVO_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/package
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:zelvo> $<TARGET_FILE:zelvo_console>
          ${ZELVO_RUNTIME_DLLS} ${stage}
  COMMAND ${CMAKE_STRIP} ${stage}/$<TARGET_FILE_NAME:zelvo> ${stage}/$<TARGET_FILE_NAME:zelvo_console>
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${DATA_DIR} ${stage}/data
  COMMAND ${CMAKE_COMMAND} -E rm -f ${stage}/data/.stamp
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/LICENSE.txt ${CMAKE_BINARY_DIR}/README.txt
          ${stage}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ZELVO_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/package
          ${CMAKE_COMMAND} -E tar cf ${ZELVO_ZIP} --format=zip ${ZELVO_ZIP_NAME}
  DEPENDS zelvo zelvo_console data ${CMAKE_BINARY_DIR}/LICENSE.txt ${CMAKE_BINARY_DIR}/README.txt
  COMMENT "Packing ${ZELVO_ZIP_NAME}.zip")
add_custom_target(windows_zip DEPENDS ${ZELVO_ZIP})
