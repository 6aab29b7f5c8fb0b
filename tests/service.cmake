# The certification service client: record parsing, report escaping, addresses, and
# the libcurl client against the service stand-in.
kestrano_test(test_service
  SOURCES
    service/standin.h service/standin.cpp
    service/test_records.cpp
    service/test_serviceaddresses.cpp
    service/test_curllibrary.cpp
    service/test_curlhttpclient.cpp
    service/test_certificationservice.cpp
  LIBS kestrano_service)
add_dependencies(test_service service-standin)
target_compile_definitions(test_service PRIVATE
  KESTRANO_SAMPLE_RECORDS="${PROJECT_SOURCE_DIR}/tools/service-standin/sample-records.txt"
  KESTRANO_BUILD_TOOLS_DIR="${PROJECT_BINARY_DIR}/tools")
