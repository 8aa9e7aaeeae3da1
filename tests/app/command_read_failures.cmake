# SPDX-License-Identifier: GPL-3.0-or-later
# The commands that read the data files on several threads, a read failing.
vantrel_test(app_command_read_failure_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/command_read_failures_test.cpp LIBS app)
