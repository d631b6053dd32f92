# Helpers for test and benchmark programs.
#
# orv_add_test(<name> SOURCES <files...> [LIBS <targets...>] LABEL <folder>
#              [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value...>] [XVFB])
# Builds one Qt Test program and registers it with CTest. Widgets run on the
# offscreen platform; every test has a time-out (60 s unless told). An XVFB
# test runs under xvfb-run (a 1280x720 X server of its own) where xvfb-run
# is installed, and alone otherwise: the program chooses its platform and
# skips what needs a display. Under
# ORV_SANITIZE leaks are reported, except the objects tests/lsan.supp names,
# and undefined behaviour stops the test, except what tests/ubsan.supp names.
# A test program fails when a process it started is still running as it ends
# (tests/common/processguard.cpp).
set(ORV_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${PROJECT_SOURCE_DIR}/tests/ubsan.supp")

# Test and benchmark programs each link the whole tree statically, so their
# debug info takes gigabytes; they are linked without it unless asked for
# (sanitizer builds keep it for line numbers in reports), and their own code
# is compiled without it (ORV_PROGRAM_DEBUG_INFO, cmake/OrvPch.cmake).
function(orv_strip_program_debug_info target)
    if(NOT ORV_PROGRAM_DEBUG_INFO)
        target_link_options(${target} PRIVATE -Wl,--strip-debug)
        target_compile_options(${target} PRIVATE -g0)
    endif()
endfunction()

# Test programs' own code: see ORV_TEST_OG in cmake/OrvPch.cmake.
function(orv_test_code_optimization target)
    if(ORV_TEST_OG)
        target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:${ORV_TEST_OPT_FLAG}>)
    endif()
endfunction()

# A test program includes its own moc output ("tst_x.moc"), so moc can run on
# its files directly: that spares automatic moc's step per program and the
# compile of its collected file, which reads the program's headers again
# without the precompiled headers. A header of the program that declares
# meta-objects gets its own moc step too; its output is compiled as one more
# source unless a file includes it ("moc_x.cpp"). Anything else (generated
# sources, other moc includes) keeps automatic moc.
function(orv_direct_moc target)
    get_target_property(sources ${target} SOURCES)
    set(mocs "")
    set(headers "")
    set(included "")
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
            return()
        endif()
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
        endif()
        get_filename_component(folder "${source}" DIRECTORY)
        get_filename_component(base "${source}" NAME_WLE)
        if(NOT source MATCHES "\\.(cpp|cc|cxx)$")
            if(source MATCHES "\\.(h|hh|hpp)$")
                file(STRINGS "${source}" hits REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)" LIMIT_COUNT 1)
                if(hits)
                    list(APPEND headers "${source}")
                endif()
            endif()
            continue()
        endif()
        if(EXISTS "${folder}/${base}.h")
            file(STRINGS "${folder}/${base}.h" hits REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)" LIMIT_COUNT 1)
            if(hits)
                list(APPEND headers "${folder}/${base}.h")
            endif()
        endif()
        file(STRINGS "${source}" lines REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include")
        set(meta OFF)
        set(own OFF)
        foreach(line IN LISTS lines)
            if(line MATCHES "#include[ \t]*[\"<]moc_([^\">]*)\\.cpp[\">]")
                list(APPEND included "${CMAKE_MATCH_1}")
            elseif(line MATCHES "#include[ \t]*\"${base}\\.moc\"")
                set(own ON)
            elseif(line MATCHES "#include[ \t]*[\"<][^\">]*\\.moc[\">]")
                return()
            elseif(line MATCHES "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
                set(meta ON)
            endif()
        endforeach()
        if(own)
            list(APPEND mocs "${source}")
        elseif(meta)
            return()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES headers)
    set(header_bases "")
    foreach(header IN LISTS headers)
        get_filename_component(base "${header}" NAME_WLE)
        list(APPEND header_bases "${base}")
    endforeach()
    foreach(name IN LISTS included)
        if(NOT name IN_LIST header_bases)
            return()
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_moc")
    # moc needs the file's own macros and our headers (an interface declared
    # there), not Qt's or the system's: following those costs ten times more
    # and changes nothing in what it writes.
    set(includes "$<REMOVE_DUPLICATES:$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,^/usr/>>")
    set(defines "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    foreach(source IN LISTS mocs headers)
        get_filename_component(base "${source}" NAME_WLE)
        get_filename_component(name "${source}" NAME)
        if(source MATCHES "\\.(cpp|cc|cxx)$")
            set(output "${out_dir}/${base}.moc")
        else()
            set(output "${out_dir}/moc_${base}.cpp")
        endif()
        add_custom_command(OUTPUT "${output}"
            COMMAND Qt6::moc "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>"
                    "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>" -o "${output}" "${source}"
            DEPENDS "${source}" Qt6::moc
            COMMENT "Running moc on ${name}"
            COMMAND_EXPAND_LISTS VERBATIM)
        set_source_files_properties("${output}" PROPERTIES SKIP_AUTOMOC ON)
        if(source MATCHES "\\.(cpp|cc|cxx)$" OR base IN_LIST included)
            set_source_files_properties("${output}" PROPERTIES HEADER_FILE_ONLY ON)
        endif()
        target_sources(${target} PRIVATE "${output}")
    endforeach()
    if(mocs OR headers)
        target_include_directories(${target} PRIVATE "${out_dir}")
    endif()
endfunction()

function(orv_add_test name)
    cmake_parse_arguments(T "XVFB" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT;LABEL" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 60)
    endif()
    # Sanitized programs run several times slower than the time-outs assume.
    if(ORV_SANITIZE)
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
    endif()
    add_executable(${name} ${T_SOURCES})
    # Qt Test's header looks at which Qt modules a program uses; every test
    # names the same ones, so all can share one precompiled header set.
    target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets Qt6::Network ${T_LIBS})
    if(TARGET orv_test_process_guard)
        target_link_libraries(${name} PRIVATE orv_test_process_guard)
    endif()
    orv_use_pch(${name} test)
    orv_direct_moc(${name})
    orv_strip_program_debug_info(${name})
    orv_test_code_optimization(${name})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
    target_compile_definitions(${name} PRIVATE
        ORV_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    if(T_XVFB)
        # Looked for when the test runs, so a later install of xvfb counts.
        add_test(NAME ${name} COMMAND sh -c
            "if command -v xvfb-run >/dev/null; then exec xvfb-run -a -s '-screen 0 1280x720x24' \"$0\"; else exec \"$0\"; fi"
            $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABEL}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ORV_SANITIZER_ENVIRONMENT};${T_ENVIRONMENT}")
endfunction()

# orv_add_process_test(<name> SOURCES <files...> LABEL <label>)
# A test of the whole program, run by scripts/run.sh against the simulator's
# demo operator and driven by remote keys through the tour plug-in
# (tests/common/tourprocess.h).
function(orv_add_process_test name)
    cmake_parse_arguments(P "" "LABEL" "SOURCES" ${ARGN})
    orv_add_test(${name}
        SOURCES ${P_SOURCES} ${PROJECT_SOURCE_DIR}/tests/common/tourprocess.h
        LIBS Qt6::Test
        LABEL ${P_LABEL}
        TIMEOUT 900)
    target_compile_definitions(${name} PRIVATE ORV_RUN_SCRIPT="${PROJECT_SOURCE_DIR}/scripts/run.sh"
        ORV_RUN_BUILD_DIR="${CMAKE_BINARY_DIR}" ORV_TOUR_PLUGIN_DIR="${CMAKE_BINARY_DIR}/tests/tour/plugins")
    add_dependencies(${name} OrvZuUI orvzu_style_bundles sdpsimulator_serve orvtour)
endfunction()

# orv_add_benchmark(<name> SOURCES <files...> [LIBS <targets...>])
# Builds one Google Benchmark program; the test command does not run it.
function(orv_add_benchmark name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    find_package(benchmark QUIET)
    if(NOT benchmark_FOUND)
        message(STATUS "Google Benchmark not found: skipping ${name}")
        return()
    endif()
    add_executable(${name} ${B_SOURCES})
    # Same Qt modules as the header set's owner, so the set stays valid.
    target_link_libraries(${name} PRIVATE benchmark::benchmark Qt6::Widgets Qt6::Network ${B_LIBS})
    orv_use_pch(${name} ui)
    orv_strip_program_debug_info(${name})
endfunction()

# Test doubles that many programs include are compiled once: tests/common/<name>.h
# declares them, <name>.cpp holds their bodies. A program whose sources include
# such a header (directly or through other test headers) gets its object linked
# in by orv_link_test_doubles(), called once after every folder is read. The
# object needs the same product code as the programs that include it; it
# links none itself, since the framework's tests take the framework's objects
# from another library than everyone else.
function(orv_add_test_doubles name)
    add_library(orv_doubles_${name} OBJECT ${name}.cpp ${name}.h)
    set_target_properties(orv_doubles_${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(orv_doubles_${name} PRIVATE Qt6::Test Qt6::Widgets Qt6::Network)
    target_include_directories(orv_doubles_${name} PRIVATE
        ${PROJECT_SOURCE_DIR}/tests/common ${PROJECT_SOURCE_DIR}/ui
        ${PROJECT_SOURCE_DIR}/framework ${PROJECT_BINARY_DIR}/framework)
    orv_use_pch(orv_doubles_${name} test)
    orv_strip_program_debug_info(orv_doubles_${name})
    orv_test_code_optimization(orv_doubles_${name})
    set_property(GLOBAL APPEND PROPERTY ORV_TEST_DOUBLES ${name})
endfunction()

function(orv_link_test_doubles folder)
    get_property(doubles GLOBAL PROPERTY ORV_TEST_DOUBLES)
    if(NOT doubles)
        return()
    endif()
    _orv_doubles_walk(${folder} "${doubles}")
endfunction()

function(_orv_doubles_walk folder doubles)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(dir ${target} SOURCE_DIR)
        # Programs, and the fixture libraries of tests/ whose code uses doubles.
        if(NOT type STREQUAL "EXECUTABLE"
           AND NOT (type STREQUAL "STATIC_LIBRARY" AND dir MATCHES "^${PROJECT_SOURCE_DIR}/(tests|bench)/"))
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(includes ${target} INCLUDE_DIRECTORIES)
        set(search "")
        foreach(include IN LISTS includes)
            if(NOT include MATCHES "^\\$<" AND include MATCHES "^${PROJECT_SOURCE_DIR}/(tests|bench)")
                list(APPEND search "${include}")
            endif()
        endforeach()
        set(pending "")
        foreach(source IN LISTS sources)
            if(source MATCHES "^\\$<")
                continue()
            endif()
            if(NOT IS_ABSOLUTE "${source}")
                set(source "${dir}/${source}")
            endif()
            if(source MATCHES "^${PROJECT_SOURCE_DIR}/(tests|bench)/" AND EXISTS "${source}")
                list(APPEND pending "${source}")
            endif()
        endforeach()
        set(seen "")
        set(used "")
        while(pending)
            list(POP_FRONT pending file)
            if(file IN_LIST seen)
                continue()
            endif()
            list(APPEND seen "${file}")
            get_filename_component(here "${file}" DIRECTORY)
            file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
            foreach(line IN LISTS lines)
                if(NOT line MATCHES "\"([^\"]+\\.h)\"")
                    continue()
                endif()
                set(name "${CMAKE_MATCH_1}")
                foreach(base IN ITEMS "${here}" ${search})
                    if(EXISTS "${base}/${name}")
                        get_filename_component(found "${base}/${name}" ABSOLUTE)
                        get_filename_component(stem "${found}" NAME_WE)
                        get_filename_component(where "${found}" DIRECTORY)
                        if(where STREQUAL "${PROJECT_SOURCE_DIR}/tests/common" AND stem IN_LIST doubles)
                            list(APPEND used ${stem})
                        endif()
                        list(APPEND pending "${found}")
                        break()
                    endif()
                endforeach()
            endforeach()
        endwhile()
        list(REMOVE_DUPLICATES used)
        foreach(stem IN LISTS used)
            target_link_libraries(${target} PRIVATE orv_doubles_${stem})
        endforeach()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        _orv_doubles_walk(${subfolder} "${doubles}")
    endforeach()
endfunction()
