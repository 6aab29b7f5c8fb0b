# The data page's rules, the line editor and the receipt preview.
kestrano_test(test_datapage
  SOURCES
    datapage/test_datalayout.cpp
    datapage/test_lineeditrules.cpp
    datapage/test_receiptpreview.cpp
    datapage/test_lineeditor.cpp
  LIBS kestrano_app)
