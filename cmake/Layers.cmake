# SPDX-License-Identifier: GPL-3.0-or-later
# The program's folders are written against platform/ the way the original was
# written against Windows. These helpers make every program library link the
# platform API only, and fail the configure step if one of them reaches Qt.

set_property(GLOBAL PROPERTY VANTREL_PROGRAM_LIBRARIES "")

# vantrel_program_library(NAME SOURCES ... [DEPENDS lib ...])
function(vantrel_program_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    if(ARG_SOURCES)
        add_library(${name} STATIC ${ARG_SOURCES})
        target_link_libraries(${name} PUBLIC platform_api ${ARG_DEPENDS})
        # The standard headers parsed once a library, a quarter of the library's
        # build. With clang only: g++ 12 then warns about its own headers.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
            target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
        endif()
    else()
        # A folder whose code has not been written yet.
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE platform_api ${ARG_DEPENDS})
    endif()
    set_property(GLOBAL APPEND PROPERTY VANTREL_PROGRAM_LIBRARIES ${name})
endfunction()

function(vantrel_check_layers)
    get_property(libs GLOBAL PROPERTY VANTREL_PROGRAM_LIBRARIES)
    foreach(lib IN LISTS libs)
        get_target_property(deps ${lib} LINK_LIBRARIES)
        get_target_property(ideps ${lib} INTERFACE_LINK_LIBRARIES)
        foreach(dep IN LISTS deps ideps)
            if(dep MATCHES "^Qt" OR dep STREQUAL "platform")
                message(FATAL_ERROR "${lib} links ${dep}: program folders link platform_api only")
            endif()
        endforeach()
    endforeach()
endfunction()
