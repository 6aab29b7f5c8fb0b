# The reply rules, the serial cut and the command channel's receive handler.
kestrano_fuzz_target(replies
  SOURCES printer/replyrules.cpp printer/serialcut.cpp
          printer/commandchannel.h printer/commandchannel.cpp printer/serialport.h
          printer/frame.cpp printer/sequencecounter.cpp printer/commands.cpp printer/guardcode.cpp
  LIBS kestrano_core)
