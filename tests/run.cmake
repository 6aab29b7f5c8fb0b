kestrano_test(test_run
  SOURCES run/test_fiscalizationrun.cpp run/test_journal.cpp run/fakes.cpp run/fakes.h
  LIBS kestrano_run)
