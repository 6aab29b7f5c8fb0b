# The fiscalization run against the printer emulator and the service stand-in.
kestrano_test(test_e2e_run
  SOURCES e2e/test_run_e2e.cpp run/fakes.cpp run/fakes.h
  LIBS kestrano_run)
kestrano_uses_peers(test_e2e_run)
