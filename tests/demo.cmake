# The demo run command on a virtual X display: the wizard walked to the data page by
# key presses, then closed; the demo's printer and service must be gone with it.
add_test(NAME demo_walk
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/demo/walk-demo.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
set_tests_properties(demo_walk PROPERTIES LABELS demo TIMEOUT 120 SKIP_RETURN_CODE 77)
