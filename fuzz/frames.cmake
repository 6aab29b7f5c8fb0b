# The command frame and its checksum over any sequence byte and command text.
kestrano_fuzz_target(frames SOURCES printer/frame.cpp)
