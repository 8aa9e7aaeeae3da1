# SPDX-License-Identifier: GPL-3.0-or-later
# The program's folders are written against platform/ the way the original was
# written against Windows. These helpers make every program library link the
# platform API only, and fail the configure step if one of them reaches Qt; a
# library below the windows (the store) may be held to a few of its headers.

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

# vantrel_library_includes_only(NAME HEADER ...): the library links nothing but
# platform_api, and its folder's sources and headers include no project header
# but its own and those named (an entry ending in "/" names a whole folder).
# The includes are checked each time one of its files changes, before it builds.
function(vantrel_library_includes_only name)
    set_property(TARGET ${name} PROPERTY VANTREL_LINKS_PLATFORM_ONLY TRUE)
    get_target_property(folder ${name} SOURCE_DIR)
    file(GLOB files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    file(RELATIVE_PATH own ${PROJECT_SOURCE_DIR} ${folder})
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.stamp)
    # Commas, not semicolons, between the allowed headers: a command line keeps them.
    string(REPLACE ";" "," allowed "${own}/;${ARGN}")
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DALLOWED=${allowed} -DSTAMP=${stamp} -P
                ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMENT "Checking what ${own}/ includes"
        VERBATIM)
    add_custom_target(${name}_includes DEPENDS ${stamp})
    add_dependencies(${name} ${name}_includes)
endfunction()

function(vantrel_check_layers)
    get_property(libs GLOBAL PROPERTY VANTREL_PROGRAM_LIBRARIES)
    foreach(lib IN LISTS libs)
        get_target_property(deps ${lib} LINK_LIBRARIES)
        get_target_property(ideps ${lib} INTERFACE_LINK_LIBRARIES)
        get_target_property(platformOnly ${lib} VANTREL_LINKS_PLATFORM_ONLY)
        foreach(dep IN LISTS deps ideps)
            if(dep MATCHES "^Qt" OR dep STREQUAL "platform")
                message(FATAL_ERROR "${lib} links ${dep}: program folders link platform_api only")
            endif()
            if(platformOnly AND dep AND NOT dep STREQUAL "platform_api")
                message(FATAL_ERROR "${lib} links ${dep}: it may link platform_api alone")
            endif()
        endforeach()
    endforeach()
endfunction()
