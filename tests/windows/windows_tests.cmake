# Checks of the Windows build (scripts/windows.sh makes it in build/windows/) under Wine, run
# from the Linux build's ctest. Each skips itself, with its reason, where Wine or the Windows
# build is missing.
set(ZELVO_WINDOWS_BUILD ${CMAKE_BINARY_DIR}/windows)
set(LOGIC_TEST_FOLDERS core entity enemy game map player shot world bot)
foreach(folder ${LOGIC_TEST_FOLDERS})
  add_test(NAME wine.test_${folder}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/run_under_wine.sh
                   ${ZELVO_WINDOWS_BUILD}/test_${folder}.exe --gtest_brief=1)
  set_tests_properties(wine.test_${folder} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1200
                                                      LABELS windows)
endforeach()
add_test(NAME wine.package
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/package_check.sh ${ZELVO_WINDOWS_BUILD})
set_tests_properties(wine.package PROPERTIES SKIP_RETURN_CODE 77 LABELS windows)
if(TARGET test_windows)
  target_compile_definitions(test_windows PRIVATE
    ZELVO_WINDOWS_BUILD="${ZELVO_WINDOWS_BUILD}"
    ZELVO_WINDOW_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/windows/title_window.sh")
endif()
