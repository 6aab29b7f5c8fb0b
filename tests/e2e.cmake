# The fiscalization run against the printer emulator and the service stand-in.
kestrano_test(test_e2e_run
  SOURCES e2e/test_run_e2e.cpp run/fakes.cpp run/fakes.h
          printer/support/emulatorprocess.cpp service/standin.cpp
  LIBS kestrano_run)
target_include_directories(test_e2e_run PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/printer/support ${CMAKE_CURRENT_SOURCE_DIR}/service)
target_compile_definitions(test_e2e_run PRIVATE
  KESTRANO_PRINTER_EMULATOR="$<TARGET_FILE:printer-emulator>"
  KESTRANO_SAMPLE_RECORDS="${PROJECT_SOURCE_DIR}/tools/service-standin/sample-records.txt"
  KESTRANO_BUILD_TOOLS_DIR="${PROJECT_BINARY_DIR}/tools")
add_dependencies(test_e2e_run printer-emulator service-standin)
