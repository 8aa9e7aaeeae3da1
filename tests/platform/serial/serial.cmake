# SPDX-License-Identifier: GPL-3.0-or-later
# The serial ports, over a pseudo-terminal standing in for the modem's line.
vantrel_test(platform_serial_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/serial_ports_test.cpp LIBS platform_test_support)
