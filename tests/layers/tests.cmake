# Every #include in src/ runs down the layers (tools/check-layers); no code
# below the shell reads the answers or the sky from a global
# (tools/check-globals), and that check catches such a read.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME layers.includes_run_down
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-layers ${CMAKE_SOURCE_DIR})
  add_test(NAME layers.no_globals_below_the_shell
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-globals ${CMAKE_SOURCE_DIR})
  add_test(NAME layers.check_globals_catches_reads
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/layers/check_globals_test.py
            ${CMAKE_SOURCE_DIR}/tools/check-globals)
endif()
