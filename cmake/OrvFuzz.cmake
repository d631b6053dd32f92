# orv_add_fuzz_target(<name> SOURCES <files...> [LIBS <targets...>]
#                     [INSTRUMENT <targets...>] LABEL <folder>
#                     [CORPUS <folders...>] [TIMEOUT <seconds>]
#                     [ENVIRONMENT <VAR=value...>])
# One libFuzzer entry point (LLVMFuzzerTestOneInput), in C or C++. Normally it
# is linked with a replay main and registered as a test that runs every input
# of its corpus folders (missing folders are skipped); with ORV_FUZZ_LIBFUZZER
# and clang it becomes a libFuzzer program, and the INSTRUMENT targets get
# coverage instrumentation. ENVIRONMENT replaces the replay test's defaults.
option(ORV_FUZZ_LIBFUZZER "Build the fuzz targets for libFuzzer (needs clang)" OFF)

function(orv_add_fuzz_target name)
    cmake_parse_arguments(F "" "LABEL;TIMEOUT" "SOURCES;LIBS;INSTRUMENT;CORPUS;ENVIRONMENT" ${ARGN})
    if(NOT F_ENVIRONMENT)
        set(F_ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" "UBSAN_OPTIONS=print_stacktrace=1")
    endif()
    if(NOT F_TIMEOUT)
        set(F_TIMEOUT 120)
    endif()
    if(NOT F_CORPUS)
        set(F_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    endif()
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
    if(ORV_FUZZ_LIBFUZZER AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        foreach(lib IN LISTS F_INSTRUMENT)
            target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
            # The coverage hooks of an instrumented shared library come from
            # the fuzzer program that loads it.
            get_target_property(lib_type ${lib} TYPE)
            if(lib_type STREQUAL "SHARED_LIBRARY")
                target_link_options(${lib} PRIVATE -Wl,-z,undefs)
            endif()
        endforeach()
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
        add_test(NAME ${name} COMMAND ${name} ${F_CORPUS})
        set_tests_properties(${name} PROPERTIES
            LABELS "fuzz;${F_LABEL}"
            TIMEOUT ${F_TIMEOUT}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${F_ENVIRONMENT}")
    endif()
endfunction()
