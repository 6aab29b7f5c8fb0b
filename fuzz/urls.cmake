# The certification service's request addresses and the report escaping.
kestrano_fuzz_target(urls
  SOURCES service/certificationservice.cpp service/reportescaping.cpp service/records.cpp
  LIBS kestrano_core)
