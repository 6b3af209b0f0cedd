# The FLTK pieces that need no display: key translation and button pictures.
if(TARGET sternkarte_fltk)
  file(GLOB fltk_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fltk/*.cpp)
  add_executable(test_platform_fltk ${fltk_test_sources})
  target_include_directories(test_platform_fltk PRIVATE ${FLTK_INCLUDE_DIR})
  target_link_libraries(test_platform_fltk PRIVATE sternkarte_fltk GTest::gtest GTest::gtest_main)
  gtest_discover_tests(test_platform_fltk DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endif()
