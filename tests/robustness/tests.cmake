# Bad inputs and faults of the file system, through the batch tool in fresh
# working folders; the program going on after a failed save, on the
# headless window.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET sternkarte-batch AND Python3_FOUND)
  add_test(NAME robustness.bad_inputs
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/bad_inputs.py
            $<TARGET_FILE:sternkarte-batch> ${CMAKE_SOURCE_DIR}/data)
  set_tests_properties(robustness.bad_inputs PROPERTIES TIMEOUT 600)
  foreach(table IN ITEMS rejected streams memory out_of_memory)
    add_test(NAME robustness.input.${table}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/input_faults.py
              $<TARGET_FILE:sternkarte-batch> ${CMAKE_SOURCE_DIR}/data ${table})
    set_tests_properties(robustness.input.${table} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
  endforeach()
  foreach(case IN ITEMS readonly_folder base_sheet_is_a_folder pointer_sheet_is_a_folder disk_full
                        file_size_limit temporary_names_taken read_only_sheet kit_is_a_folder
                        kit_disk_full kit_without_a_font)
    add_test(NAME robustness.fs.${case}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/fs_faults.py
              $<TARGET_FILE:sternkarte-batch> ${CMAKE_SOURCE_DIR}/data ${case})
    set_tests_properties(robustness.fs.${case} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
  endforeach()
endif()

add_executable(test_robustness ${CMAKE_CURRENT_LIST_DIR}/failed_save_test.cpp)
target_include_directories(test_robustness PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(test_robustness PRIVATE sternkarte_headless GTest::gtest GTest::gtest_main)
target_compile_definitions(test_robustness PRIVATE STERNKARTE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
gtest_discover_tests(test_robustness DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# Signals at many moments of a save and the temporary files they could leave,
# through a preloaded shim that raises them at chosen file operations (the
# window program's end-to-end test uses it too). The shim is built without
# sanitizers: it is loaded before their run-time.
add_library(write_shim MODULE ${CMAKE_CURRENT_LIST_DIR}/write_shim.cpp)
target_compile_options(write_shim PRIVATE -fno-sanitize=all)
target_link_options(write_shim PRIVATE -fno-sanitize=all)
target_link_libraries(write_shim PRIVATE ${CMAKE_DL_LIBS})
if(TARGET sternkarte-batch AND Python3_FOUND)
  foreach(case IN ITEMS moments_unnamed moments_named file_size_signal stale_files parallel_runs)
    add_test(NAME robustness.signals.${case}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/signals.py
              $<TARGET_FILE:sternkarte-batch> ${CMAKE_SOURCE_DIR}/data $<TARGET_FILE:write_shim> ${case})
    set_tests_properties(robustness.signals.${case} PROPERTIES TIMEOUT 600)
  endforeach()
endif()
