# sternkarte-batch as a user's script runs it, in a fresh working folder.
if(TARGET sternkarte-batch)
  foreach(case IN ITEMS defaults two_latitudes_with_windows_input missing_data_file sheet_not_writable
                        answers_run_out arguments_refused installed_anywhere folder_given pictures_folder
                        build_tree_reads_no_share installed_share_writable_by_others)
    add_test(NAME batch.${case}
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/batch_test.sh ${case}
              $<TARGET_FILE:sternkarte-batch> ${CMAKE_SOURCE_DIR}/data ${STERNKARTE_DATA_DIR})
    set_tests_properties(batch.${case} PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
  endforeach()
endif()
