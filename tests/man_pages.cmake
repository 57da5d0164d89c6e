# The man pages against the programs' own --help and --version.
set(_editor "")
if(TARGET velmora)
  set(_editor $<TARGET_FILE:velmora>)
endif()
add_test(NAME man_pages
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/man_pages_test.sh $<TARGET_FILE:velmora-cli> "${_editor}"
                 ${PROJECT_SOURCE_DIR}/man ${PROJECT_VERSION})
set_tests_properties(man_pages PROPERTIES SKIP_RETURN_CODE 77)
