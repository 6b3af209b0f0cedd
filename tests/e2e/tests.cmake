# End-to-end tests of the window program under Xvfb, with and without a
# window manager. With the batch tool built they also compare its sheets.
if(TARGET sternkarte)
  set(e2e_batch "")
  if(TARGET sternkarte-batch)
    set(e2e_batch $<TARGET_FILE:sternkarte-batch>)
  endif()
  foreach(mode openbox bare)
    add_test(NAME e2e_window_${mode}
      COMMAND timeout 240 bash ${CMAKE_CURRENT_LIST_DIR}/window_session.sh ${mode}
              $<TARGET_FILE:sternkarte> ${CMAKE_SOURCE_DIR}/data ${e2e_batch})
  endforeach()
  add_test(NAME e2e_missing_data_file
    COMMAND timeout 240 bash ${CMAKE_CURRENT_LIST_DIR}/missing_data_file.sh
            $<TARGET_FILE:sternkarte> ${CMAKE_SOURCE_DIR}/data)

  add_test(NAME e2e_no_display
    COMMAND timeout 240 bash ${CMAKE_CURRENT_LIST_DIR}/no_display.sh
            $<TARGET_FILE:sternkarte> ${CMAKE_SOURCE_DIR}/data)

  add_test(NAME e2e_desktop_start
    COMMAND timeout 240 bash ${CMAKE_CURRENT_LIST_DIR}/desktop_start.sh
            $<TARGET_FILE:sternkarte> ${CMAKE_SOURCE_DIR}/data
            ${CMAKE_SOURCE_DIR}/desktop/io.github.sternkarte.sternkarte.desktop)

  set(e2e_tests e2e_window_openbox e2e_window_bare e2e_missing_data_file e2e_no_display e2e_desktop_start)
  # The shim comes from robustness/tests.cmake.
  add_test(NAME e2e_window_signals
    COMMAND timeout 240 bash ${CMAKE_CURRENT_LIST_DIR}/window_signals.sh
            $<TARGET_FILE:sternkarte> ${CMAKE_SOURCE_DIR}/data $<TARGET_FILE:write_shim>)
  list(APPEND e2e_tests e2e_window_signals)
  if(TARGET sternkarte-batch)
    add_test(NAME e2e_turn_view
      COMMAND timeout 280 bash ${CMAKE_CURRENT_LIST_DIR}/turn_view.sh
              $<TARGET_FILE:sternkarte> ${CMAKE_SOURCE_DIR}/data $<TARGET_FILE:sternkarte-batch>)
    list(APPEND e2e_tests e2e_turn_view)
  endif()
  set_tests_properties(${e2e_tests} PROPERTIES TIMEOUT 300)
  if(STERNKARTE_SANITIZE)
    # Full stacks, so that the suppressions can name FLTK's font cache.
    set_tests_properties(${e2e_tests} PROPERTIES ENVIRONMENT
      "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:exitcode=86:fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
  endif()
endif()
