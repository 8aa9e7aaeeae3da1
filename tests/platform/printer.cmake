# Printing: driver modules and their device-mode records, PDF print jobs read
# back with pdftotext, the WIN.INI printer list.
file(GLOB platform_printer_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/printer_*.cpp)
vantrel_test(platform_printer_tests SOURCES ${platform_printer_tests})
