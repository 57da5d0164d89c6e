# cmake --install into a temporary prefix, then validate what desktops read.
add_test(NAME install_layout
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install_test.sh ${PROJECT_BINARY_DIR})
set_tests_properties(install_layout PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK velmora_install)
