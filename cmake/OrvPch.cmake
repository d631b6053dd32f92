# Precompiled headers: the Qt and standard headers that most files include,
# compiled once per kind of target and reused by every target of that kind
# (target_precompile_headers REUSE_FROM). Each kind's owner is a tiny object
# library compiled with the same flags as its users, since GCC takes a
# precompiled header only from a compile with matching options.
#
# orv_use_pch(<target> <kind>)   kind: framework, ui or test
#
# Files still include what they use: the set only saves parsing, and a build
# with -DORV_PCH=OFF checks that nothing leans on it.
option(ORV_PCH "Precompile the common Qt and standard headers" ON)

set(ORV_PCH_HEADERS_CORE
    <algorithm> <functional> <memory> <vector>
    <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDateTime>
    <QtCore/QDebug> <QtCore/QDir> <QtCore/QFile> <QtCore/QHash>
    <QtCore/QList> <QtCore/QMap> <QtCore/QObject> <QtCore/QPointer>
    <QtCore/QRegularExpression> <QtCore/QSet> <QtCore/QSharedPointer>
    <QtCore/QString> <QtCore/QStringList> <QtCore/QTimer> <QtCore/QUrl>
    <QtCore/QVariant>)
set(ORV_PCH_HEADERS_GUI
    <QtGui/QImage> <QtGui/QPainter> <QtWidgets/QWidget>)
set(ORV_PCH_HEADERS_TEST
    <QtTest/QTest> <QtTest/QSignalSpy>)

# Qt Test defines each test's source and build folders on the command line,
# which would make the test header set differ for every folder. Nothing here
# uses QFINDTESTDATA (fixtures come from ORV_TEST_FIXTURES), so keep only the
# module define.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

option(ORV_TEST_DEBUG_INFO "Keep debug info in test and benchmark programs" OFF)
if(ORV_TEST_DEBUG_INFO OR ORV_SANITIZE)
    set(ORV_PROGRAM_DEBUG_INFO ON)
else()
    set(ORV_PROGRAM_DEBUG_INFO OFF)
endif()

# The product's code keeps the build type's optimization; a test's own code
# is compiled with little: -Og under gcc, which takes a third less time than
# -O2 and still matches the header set (built with optimization on); -O0
# under clang, which halves its time again, with the test header set built
# the same way (below).
option(ORV_TEST_OG "Compile test programs' own code with little optimization in optimized builds" ON)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(ORV_TEST_OPT_FLAG -O0)
else()
    set(ORV_TEST_OPT_FLAG -Og)
endif()

function(_orv_pch_owner kind)
    cmake_parse_arguments(P "" "" "HEADERS;LIBS" ${ARGN})
    set(owner orv_pch_${kind})
    set(source ${PROJECT_BINARY_DIR}/pch/${owner}.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "// Owns the precompiled headers of the ${kind} targets.\n")
    endif()
    add_library(${owner} OBJECT ${source})
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${owner} PRIVATE ${P_LIBS})
    set(headers "")
    foreach(header IN LISTS P_HEADERS)
        list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
    endforeach()
    target_precompile_headers(${owner} PRIVATE ${headers})
endfunction()

if(ORV_PCH)
    _orv_pch_owner(framework
        HEADERS ${ORV_PCH_HEADERS_CORE} ${ORV_PCH_HEADERS_GUI}
        LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network)
    # Framework objects are compiled with hidden visibility; so is their header set.
    set_target_properties(orv_pch_framework PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    _orv_pch_owner(ui
        HEADERS ${ORV_PCH_HEADERS_CORE} ${ORV_PCH_HEADERS_GUI}
        LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network)
    _orv_pch_owner(test
        HEADERS ${ORV_PCH_HEADERS_CORE} ${ORV_PCH_HEADERS_GUI} ${ORV_PCH_HEADERS_TEST}
        LIBS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Test)
    # Only test programs use this set; like their code, it carries no debug info.
    if(NOT ORV_PROGRAM_DEBUG_INFO)
        target_compile_options(orv_pch_test PRIVATE -g0)
    endif()
    # clang takes the set only at the optimization level of its users.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND ORV_TEST_OG)
        target_compile_options(orv_pch_test PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:${ORV_TEST_OPT_FLAG}>)
    endif()
endif()

function(orv_use_pch target kind)
    if(NOT ORV_PCH)
        return()
    endif()
    # The owners hold C++ headers only; a target with C sources keeps none.
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.c$")
            return()
        endif()
    endforeach()
    target_precompile_headers(${target} REUSE_FROM orv_pch_${kind})
    # Sources include their own moc output ("moc_<name>.cpp"), so automatic
    # moc's collected file is empty or nearly: not worth loading the set for.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Automatic moc runs only over targets that declare Qt meta-objects: its step
# costs seconds per target even when it finds nothing. Where it runs, it runs
# moc through a wrapper that leaves out the system include folders (see
# cmake/orvmoc.sh.in). Called once, after every folder is read.
option(ORV_FAST_MOC "Run moc without following the system headers" ON)

function(orv_automoc_only_where_needed folder)
    set(wrapper "")
    if(ORV_FAST_MOC AND CMAKE_HOST_UNIX)
        get_target_property(ORV_REAL_MOC Qt6::moc IMPORTED_LOCATION)
        if(ORV_REAL_MOC)
            set(wrapper ${PROJECT_BINARY_DIR}/orvmoc.sh)
            configure_file(${PROJECT_SOURCE_DIR}/cmake/orvmoc.sh.in ${wrapper} @ONLY
                FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                 WORLD_READ WORLD_EXECUTE)
        endif()
    endif()
    _orv_automoc_walk(${folder} "${wrapper}")
endfunction()

function(_orv_automoc_walk folder wrapper)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            _orv_automoc_check(${target})
            get_target_property(automoc ${target} AUTOMOC)
            if(automoc AND wrapper)
                set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
            endif()
        endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        _orv_automoc_walk(${subfolder} "${wrapper}")
    endforeach()
endfunction()

function(_orv_automoc_check target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
            return() # generated lists: leave moc on
        endif()
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${dir}/${source}")
        endif()
        get_filename_component(folder "${source}" DIRECTORY)
        get_filename_component(base "${source}" NAME_WLE)
        foreach(file IN ITEMS "${source}" "${folder}/${base}.h")
            if(EXISTS "${file}" AND NOT IS_DIRECTORY "${file}")
                file(STRINGS "${file}" hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
                if(hits)
                    return()
                endif()
            endif()
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()
