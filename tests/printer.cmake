# The printer link: pure rules, then the serial port, command channel, actions and
# port scan against the printer emulator on pseudo-terminals.
kestrano_test(test_printer_rules
  SOURCES printer/test_rules.cpp
  LIBS kestrano_printer)

kestrano_test(test_printer_link
  SOURCES printer/support/emulatorprocess.cpp printer/test_serialport.cpp printer/test_channel.cpp
          printer/test_actions.cpp printer/test_portscan.cpp
  LIBS kestrano_printer)
target_include_directories(test_printer_link PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/printer/support)
# KESTRANO_TOOLS_DIR, when set, takes precedence over the emulator built here.
target_compile_definitions(test_printer_link PRIVATE KESTRANO_PRINTER_EMULATOR="$<TARGET_FILE:printer-emulator>")
add_dependencies(test_printer_link printer-emulator)
