# The whole window with its peers: the data page flow and a fiscalization from the
# first page to the verdict.
kestrano_test(test_app
  SOURCES app/test_dataflow.cpp app/test_window_e2e.cpp support/windowwithpeers.cpp
  LIBS kestrano_app)
kestrano_uses_peers(test_app)
