# The data page's rules, the line editor and the receipt preview. The app sources
# under test are compiled in directly, so these tests need only core and Qt.
kestrano_test(test_datapage
  SOURCES
    datapage/test_datalayout.cpp
    datapage/test_lineeditrules.cpp
    datapage/test_receiptpreview.cpp
    datapage/test_lineeditor.cpp
    ${PROJECT_SOURCE_DIR}/app/cp1252.cpp
    ${PROJECT_SOURCE_DIR}/app/datalayout.cpp
    ${PROJECT_SOURCE_DIR}/app/lineeditrules.cpp
    ${PROJECT_SOURCE_DIR}/app/receiptpreview.cpp
    ${PROJECT_SOURCE_DIR}/app/lineeditor.h
    ${PROJECT_SOURCE_DIR}/app/lineeditor.cpp
  LIBS kestrano_core Qt6::Widgets)
