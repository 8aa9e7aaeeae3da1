# SPDX-License-Identifier: GPL-3.0-or-later
# The commands that read the data files, after a change that a kill cut short.
vantrel_test(app_command_settle_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/command_settle_test.cpp LIBS app)
