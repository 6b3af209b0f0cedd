# The command line of both programs: help, version and refusals, without a display.
set(cli_programs "")
foreach(program sternkarte sternkarte-batch)
  if(TARGET ${program})
    list(APPEND cli_programs $<TARGET_FILE:${program}>)
  endif()
endforeach()
add_test(NAME cli.help_version_refusals
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/command_line.sh ${PROJECT_VERSION} ${cli_programs})
set_tests_properties(cli.help_version_refusals PROPERTIES TIMEOUT 60)
