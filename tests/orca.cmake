# Orca on the real editor: what a screen reader speaks (skipped, saying why,
# where Orca, the buses or the X tools are missing).
if(TARGET velmora AND TARGET velmora-cli)
  add_test(NAME orca_spoken_changes
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/orca/spoken_changes.sh $<TARGET_FILE:velmora>
                   $<TARGET_FILE:velmora-cli> ${CMAKE_CURRENT_BINARY_DIR}/orca_spoken_changes)
  set_tests_properties(orca_spoken_changes PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 RUN_SERIAL TRUE)
endif()
