# Hardening: fuzz-target replays, the hostile corpus and the save-kill tests.
# Included by tests/CMakeLists.txt (its folder is the current one).

# Every fuzz target (fuzz/targets.txt) also builds with a plain main that
# replays files: each file under tests/crashers/<target>/ is its own test, so a
# fixed crash stays fixed; the committed seeds and the fixtures the target
# reads replay too.
add_library(velmora_replay_main OBJECT ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
target_link_libraries(velmora_replay_main PRIVATE velmora_warnings)
foreach(t ${VELMORA_FUZZ_TARGETS})
  add_executable(replay_${t} ${PROJECT_SOURCE_DIR}/fuzz/${t}_fuzz.cpp ${VELMORA_FUZZ_HEADERS}
                 $<TARGET_OBJECTS:velmora_replay_main>)
  target_link_libraries(replay_${t} PRIVATE velmora_core velmora_warnings)
  # Data, not sources: a file copied there is a new test without a list to edit.
  file(GLOB _crashers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/crashers/${t}/*)
  foreach(f ${_crashers})
    get_filename_component(_name ${f} NAME)
    add_test(NAME crasher.${t}.${_name} COMMAND replay_${t} ${f})
  endforeach()
  set(_seed_dirs "")
  if(EXISTS ${PROJECT_SOURCE_DIR}/fuzz/corpus/${t})
    list(APPEND _seed_dirs ${PROJECT_SOURCE_DIR}/fuzz/corpus/${t})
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

# A seed folder that lost its files must fail rather than replay nothing.
set(_empty_corpus ${CMAKE_CURRENT_BINARY_DIR}/empty_corpus)
file(MAKE_DIRECTORY ${_empty_corpus})
add_test(NAME fuzz_replay_refuses_an_empty_folder
         COMMAND bash -c "out=$(\"$0\" \"$1\" 2>&1); [ $? -eq 1 ] && [[ $out == *'no files in'* ]] || { echo \"$out\"; exit 1; }"
                 $<TARGET_FILE:replay_utf7> ${_empty_corpus})

# The hostile corpus and the saves that must survive faults: one GoogleTest
# program whose cases run in child processes.
add_executable(hardening_tests
  hardening/child_process.h
  hardening/hostile_test.cpp
  hardening/surviving_saves_test.cpp
)
target_compile_definitions(hardening_tests PRIVATE VELMORA_HOSTILE="${CMAKE_CURRENT_SOURCE_DIR}/hostile")
target_link_libraries(hardening_tests PRIVATE
  velmora_core velmora_test_support velmora_warnings ZLIB::ZLIB GTest::gtest GTest::gtest_main)
gtest_discover_tests(hardening_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
