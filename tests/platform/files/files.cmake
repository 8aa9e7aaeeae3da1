# SPDX-License-Identifier: GPL-3.0-or-later
# File calls, the fault seam, the INI model and the profile calls.
file(GLOB platform_files_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/files_*.cpp
     ${CMAKE_CURRENT_LIST_DIR}/profile_*.cpp ${CMAKE_CURRENT_LIST_DIR}/ini_*.cpp)
vantrel_test(platform_files_tests SOURCES ${platform_files_tests} LIBS platform_test_support)
