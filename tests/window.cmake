# The wizard control, the main window and its pages, the message boxes and the
# application's end (widgets on the offscreen platform).
kestrano_test(test_window
  SOURCES
    window/test_wizard.cpp
    window/test_mainwindow.cpp
    window/test_lifetime.cpp
    support/windowwithpeers.cpp
  LIBS kestrano_app)
kestrano_uses_peers(test_window)
