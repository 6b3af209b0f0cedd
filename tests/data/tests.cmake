# The data files' Python checks and their reproduction from the sources.
find_package(Python3 COMPONENTS Interpreter REQUIRED)

add_test(NAME data.equation_of_time
         COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_LIST_DIR}/test_equation_of_time.py)

# Downloads the Debian source packages; skipped when they cannot be fetched.
add_test(NAME data.regenerated_byte_for_byte
         COMMAND ${CMAKE_SOURCE_DIR}/tools/make-data --check)
set_tests_properties(data.regenerated_byte_for_byte PROPERTIES
                     SKIP_RETURN_CODE 77 TIMEOUT 300 ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
