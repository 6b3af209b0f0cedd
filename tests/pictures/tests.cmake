# Every sheet of a table of answer sets, byte for byte against the recorded
# hashes; one test per case so they run side by side.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET sternkarte-batch AND Python3_FOUND)
  foreach(case IN ITEMS defaults southern equator latitude_1 latitude_66_5 latitude_75 north_pole
                        south_pole black_and_white black_and_white_south grid_30 no_grid local_time
                        zone_west sparse_base magnitude_clamped loop loop_south set_chart_north
                        set_chart_south set_chart_black_and_white two_sets)
    add_test(NAME pictures.${case}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/sheet_hashes.py
              $<TARGET_FILE:sternkarte-batch> ${CMAKE_SOURCE_DIR}/data ${case})
    set_tests_properties(pictures.${case} PROPERTIES TIMEOUT 300)
  endforeach()
endif()
