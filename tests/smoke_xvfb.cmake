# The real editor on a virtual X server (skipped where xvfb-run is missing).
if(TARGET velmora)
  add_test(NAME velmora_smoke_xvfb
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/smoke_xvfb.sh $<TARGET_FILE:velmora>
                   ${CMAKE_CURRENT_BINARY_DIR}/smoke_xvfb)
  set_tests_properties(velmora_smoke_xvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
