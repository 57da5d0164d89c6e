# Hardening: fuzz-target replays, the hostile corpus and the save-kill tests.
# Included by tests/CMakeLists.txt (its folder is the current one).

# Every fuzz target also builds with a plain main that replays files: each
# file under tests/crashers/<target>/ is its own test, so a fixed crash stays
# fixed; the committed seeds and the fixtures the target reads replay too.
set(_hardening_targets tar_list utf7 theme_load png gif jpeg image_check settings_records)
add_library(velmora_replay_main OBJECT ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
target_compile_options(velmora_replay_main PRIVATE ${VELMORA_WARNINGS})
foreach(t ${_hardening_targets})
  add_executable(replay_${t} ${CMAKE_SOURCE_DIR}/fuzz/${t}_fuzz.cpp $<TARGET_OBJECTS:velmora_replay_main>)
  target_compile_options(replay_${t} PRIVATE ${VELMORA_WARNINGS})
  target_link_libraries(replay_${t} PRIVATE velmora_core)
  file(GLOB _crashers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/crashers/${t}/*)
  foreach(f ${_crashers})
    get_filename_component(_name ${f} NAME)
    add_test(NAME crasher.${t}.${_name} COMMAND replay_${t} ${f})
  endforeach()
  set(_seed_dirs "")
  if(EXISTS ${CMAKE_SOURCE_DIR}/fuzz/corpus/${t})
    list(APPEND _seed_dirs ${CMAKE_SOURCE_DIR}/fuzz/corpus/${t})
  endif()
  if(t STREQUAL "tar_list" OR t STREQUAL "theme_load")
    list(APPEND _seed_dirs ${VELMORA_FIXTURES}/tar)
  elseif(t STREQUAL "png" OR t STREQUAL "gif" OR t STREQUAL "jpeg")
    list(APPEND _seed_dirs ${VELMORA_FIXTURES}/images)
  endif()
  if(_seed_dirs)
    add_test(NAME fuzz_seeds.${t} COMMAND replay_${t} ${_seed_dirs})
  endif()
endforeach()

# The hostile corpus and the saves that must survive faults: one GoogleTest
# program whose cases run in child processes.
file(GLOB _hardening_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/hardening/*_test.cpp)
if(_hardening_src)
  add_executable(hardening_tests ${_hardening_src})
  target_compile_options(hardening_tests PRIVATE ${VELMORA_WARNINGS})
  target_compile_definitions(hardening_tests PRIVATE
    VELMORA_FIXTURES="${VELMORA_FIXTURES}"
    VELMORA_HOSTILE="${CMAKE_CURRENT_SOURCE_DIR}/hostile"
    VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(hardening_tests PRIVATE velmora_core ZLIB::ZLIB GTest::gtest GTest::gtest_main)
  gtest_discover_tests(hardening_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endif()
