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
    set_tests_properties(e2e_window_${mode} PROPERTIES TIMEOUT 300)
  endforeach()
endif()
