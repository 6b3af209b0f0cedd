# The print kit through independent readers (poppler-utils, qpdf): pages and
# paper, the sheet images against the BMPs, the instruction page's words.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET sternkarte-batch AND Python3_FOUND)
  foreach(case IN ITEMS a4 letter_with_loop papersize_file southern_local_time paper_too_small
                        paper_unknown papersize_file_missing papersize_file_empty papersize_file_a_fifo
                        papersize_file_dev_zero papersize_file_too_large paper_name_hostile set_chart
                        names_north names_south names_set_chart)
    add_test(NAME kit.pdf.${case}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/kit_pdf.py
              $<TARGET_FILE:sternkarte-batch> ${CMAKE_SOURCE_DIR}/data ${case})
    set_tests_properties(kit.pdf.${case} PROPERTIES TIMEOUT 300)
  endforeach()
endif()
