# The fault matrix: the road of a fiscalization against a misbehaving printer
# emulator and service stand-in, one row per fault.
kestrano_test(test_fault_matrix
  SOURCES faults/test_fault_matrix.cpp faults/runrig.cpp faults/emulatorcontrol.cpp faults/watchdog.cpp
          run/fakes.cpp run/fakes.h
  LIBS kestrano_app)
kestrano_uses_peers(test_fault_matrix)

# Memcheck over one first fiscalization (scripts/valgrind.sh), a few seconds long.
# Not in a sanitizer build: valgrind cannot run instrumented binaries.
find_program(KESTRANO_VALGRIND valgrind)
if(KESTRANO_VALGRIND AND NOT KESTRANO_SANITIZE)
  add_test(NAME valgrind_first_fiscalization
           COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/valgrind.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(valgrind_first_fiscalization PROPERTIES TIMEOUT 300)
endif()
