# orv_add_fuzz_target(<name> SOURCES <files...> [LIBS <targets...>]
#                     [INSTRUMENT <targets...>] LABEL <folder>
#                     [CORPUS <folders...>] [TIMEOUT <seconds>]
#                     [ENVIRONMENT <VAR=value...>])
# One libFuzzer entry point (LLVMFuzzerTestOneInput), in C or C++. Normally it
# is linked with a replay main and registered as a test that runs every input
# of its corpus folders (missing folders are skipped); with ORV_FUZZ_LIBFUZZER
# and clang it becomes a libFuzzer program, and the INSTRUMENT targets get
# coverage instrumentation. ENVIRONMENT replaces the replay test's defaults.
# For libFuzzer the target `orv_fuzz` builds them all, and each leaves a
# description in <build>/fuzz/<name>.target (program, corpus folders,
# environment, one per line) for scripts/fuzz.sh.
option(ORV_FUZZ_LIBFUZZER "Build the fuzz targets for libFuzzer (needs clang)" OFF)
if(ORV_FUZZ_LIBFUZZER)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "ORV_FUZZ_LIBFUZZER needs clang: configure with CC=clang CXX=clang++")
    endif()
    if(NOT ORV_SANITIZE)
        message(WARNING "ORV_FUZZ_LIBFUZZER without ORV_SANITIZE: memory faults will go unseen")
    endif()
    add_custom_target(orv_fuzz)
endif()

function(orv_add_fuzz_target name)
    cmake_parse_arguments(F "" "LABEL;TIMEOUT" "SOURCES;LIBS;INSTRUMENT;CORPUS;ENVIRONMENT" ${ARGN})
    if(NOT F_ENVIRONMENT)
        set(F_ENVIRONMENT ${ORV_SANITIZER_ENVIRONMENT})
    endif()
    if(NOT F_TIMEOUT)
        set(F_TIMEOUT 120)
    endif()
    if(NOT F_CORPUS)
        set(F_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    endif()
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    orv_strip_program_debug_info(${name})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
    if(ORV_FUZZ_LIBFUZZER AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        foreach(lib IN LISTS F_INSTRUMENT)
            target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
            # clang takes a precompiled header only from a compile with the
            # same sanitizers; the shared header sets are built without this one.
            set_target_properties(${lib} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
            # The coverage hooks of an instrumented shared library come from
            # the fuzzer program that loads it.
            get_target_property(lib_type ${lib} TYPE)
            if(lib_type STREQUAL "SHARED_LIBRARY")
                target_link_options(${lib} PRIVATE -Wl,-z,undefs)
            endif()
        endforeach()
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(orv_fuzz ${name})
        set(lines "program $<TARGET_FILE:${name}>")
        foreach(folder IN LISTS F_CORPUS)
            string(APPEND lines "\ncorpus ${folder}")
        endforeach()
        foreach(variable IN LISTS F_ENVIRONMENT)
            string(APPEND lines "\nenv ${variable}")
        endforeach()
        file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz/${name}.target CONTENT "${lines}\n")
    else()
        # One replay main for every target, compiled once.
        if(NOT TARGET orv_fuzz_replay_main)
            add_library(orv_fuzz_replay_main OBJECT ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
            set_target_properties(orv_fuzz_replay_main PROPERTIES AUTOMOC OFF)
        endif()
        target_link_libraries(${name} PRIVATE orv_fuzz_replay_main)
        add_test(NAME ${name} COMMAND ${name} ${F_CORPUS})
        set_tests_properties(${name} PROPERTIES
            LABELS "fuzz;${F_LABEL}"
            TIMEOUT ${F_TIMEOUT}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${F_ENVIRONMENT}")
    endif()
endfunction()
