# Recovery copies and the theme lock: shell pieces, so only with the editor.
# Test names start with Recovery or end with Lock, so `ctest -R Recovery` and
# `ctest -R Lock` pick them out. Included by tests/CMakeLists.txt (its folder
# is the current one).
if(NOT VELMORA_GUI)
  return()
endif()

add_executable(recovery_lock_tests
  shell/recovery_store_test.cpp
  shell/theme_lock_test.cpp
)
target_link_libraries(recovery_lock_tests PRIVATE
  velmora_shell velmora_test_support velmora_warnings GTest::gtest GTest::gtest_main)
gtest_discover_tests(recovery_lock_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)

foreach(pair
        "RecoveryKeeper;shell/recovery_keeper_test.cpp"
        "RecoveryWindow;editor/recovery_window_test.cpp"
        "RecoveryCrash;editor/recovery_crash_test.cpp"
        "WindowLock;editor/theme_lock_window_test.cpp")
  list(GET pair 0 test_name)
  list(GET pair 1 src)
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE velmora_gui velmora_test_support velmora_warnings Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${test_name} COMMAND ${name})
  set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endforeach()
