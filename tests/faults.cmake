# The fault matrix: the road of a fiscalization against a misbehaving printer
# emulator and service stand-in, one row per fault.
kestrano_test(test_fault_matrix
  SOURCES faults/test_fault_matrix.cpp faults/runrig.cpp faults/emulatorcontrol.cpp faults/watchdog.cpp
          run/fakes.cpp run/fakes.h
  LIBS kestrano_app)
kestrano_uses_peers(test_fault_matrix)
