# Drawing: device contexts, fonts, text, shapes, bitmaps, the recording DC.
# They run headless under the test mode of the window side.
if(EXISTS ${PROJECT_SOURCE_DIR}/platform/qt/test_mode.cpp)
    file(GLOB platform_gdi_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/gdi_*.cpp)
    vantrel_test(platform_gdi_tests SOURCES ${platform_gdi_tests})
endif()
