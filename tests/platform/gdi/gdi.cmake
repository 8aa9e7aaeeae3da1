# SPDX-License-Identifier: GPL-3.0-or-later
# Drawing: device contexts, fonts, text, shapes, bitmaps, the recording DC.
file(GLOB platform_gdi_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/gdi_*.cpp)
vantrel_test(platform_gdi_tests SOURCES ${platform_gdi_tests})
