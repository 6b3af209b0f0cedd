# The fuzz targets. With clang and -DSTERNKARTE_FUZZ=ON (tools/fuzz makes such
# a build) they are libFuzzer programs; otherwise each is a test that replays
# its seed corpus, tests/fuzz/<target>/, findings included.
if(STERNKARTE_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "STERNKARTE_FUZZ needs clang")
endif()
if(STERNKARTE_FUZZ)
  # Coverage of the program's code, not only of the targets'.
  foreach(library sternkarte_core sternkarte_font_rendering)
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link
      -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/coverage_ignore.txt)
  endforeach()
  target_compile_options(sternkarte_headless PRIVATE -fsanitize=fuzzer-no-link)
endif()

file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fuzz_*.cpp)
foreach(source IN LISTS fuzz_sources)
  get_filename_component(exe ${source} NAME_WE)
  string(REPLACE "fuzz_" "" target ${exe})
  add_executable(${exe} ${source})
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
  target_link_libraries(${exe} PRIVATE sternkarte_headless)
  target_compile_definitions(${exe} PRIVATE STERNKARTE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(STERNKARTE_FUZZ)
    target_compile_options(${exe} PRIVATE -fsanitize=fuzzer)
    target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${exe} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/replay_main.cpp)
  endif()
  # -runs=0: libFuzzer runs the corpus once and stops; the replay ignores it.
  add_test(NAME fuzz_corpus.${target} COMMAND ${exe} -runs=0 ${CMAKE_CURRENT_LIST_DIR}/${target})
  set_tests_properties(fuzz_corpus.${target} PROPERTIES TIMEOUT 300 LABELS fuzz)
endforeach()
