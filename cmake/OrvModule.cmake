# Modules: one folder, one library, declared in one call.
#
# orv_add_module(<target> LAYER <n>
#                [SOURCES <files...>]
#                [DEPENDS <targets...>]          # public: part of the interface
#                [PRIVATE_DEPENDS <targets...>]  # used inside only
#                [NO_UNITY])                     # files whose private names clash
#
# A folder under framework/ becomes an OBJECT library linked into
# libOrvFramework; a folder under ui/ becomes a STATIC library linked into
# OrvZuUI. The deliverable collects its modules itself, so no list is kept by
# hand. Each module gets an alias Orv::<name> (the target without its
# "orvfw_"/"orvzu_" prefix).
#
# Headers are included by their path from the deliverable's folder:
# "core/orvstb.h", "infrastructure/storage/orvdatastorage.h".
#
# Layers: a module may depend only on modules of its own or a lower layer, and
# only on modules declared before it; configuring fails otherwise. The layers
# follow the real dependencies, foundations first:
#
#   framework/ (libOrvFramework)
#     10  core
#     20  player, linux, storage
#     20  network                   plain-socket HTTP range reading (uses core)
#     30  statistics
#     40  sdk
#     50  extras
#   ui/ (OrvZuUI), above every framework layer
#    100  infrastructure/storage      records, schemas, storages, queries
#    110  infrastructure/loaders      answers, loaders, task results, event bus (uses network)
#    110  network                     network access with idle time-outs
#    110  network/firmware            firmware images, sources and downloaders
#    112  social/http                 small HTTP client with Digest answers (uses network)
#    112  social/keychain             encrypted key chain with its ciphers (uses loaders)
#    115  network/loading             loading starter (uses loaders' platform transport)
#    120  infrastructure/helpers      scheduler, state machine, shared helpers
#    130  platform/client             the service platform client
#    140  platform/typed              typed requests and small feature modules
#    150  toolkit, account            GUI toolkit; profiles and account
#    160  livetv, app/core            live TV data; module framework and context
#    160  tvscreens/genreepg          the guide of one programme genre (after livetv, before app/core)
#    170  models, widgets             list models; dialogs and input widgets
#    175  network/control             network and storage controllers (own list models)
#    180  catalogue                   screen catalogue: the widget factory's windows
#                                     and dialogs (uses widgets; before playback)
#    182  widgets/windows             categorized content, text and selector windows
#                                     (uses the catalogue's makers)
#    180  playback, vod               playback control and its overlays and panels
#                                     (uses the catalogue's makers); VOD data
#    181  tvscreens/widgets           orvzu_tvwidgets: live-TV overlay widgets (after catalogue and vod)
#    183  widgets/composites          movie card, search and karaoke frames, episode information
#                                     (built on the live-TV widgets)
#    185  services/tvcommerce          TV-commerce client, records, banner, digit entry
#                                     and microsite (uses widgets/windows)
#    186  app/modules                 screen-module bases shared by the screens: the list menu
#    186  vodscreens/base             the categorized content module: category column, content
#                                     frames and detail widget (uses widgets/windows)
#    190  screens and services        tvscreens, vodscreens, commerce, operations,
#                                     settings, social, services
#    190  commerce                    the service matrix: services, account states,
#                                     subscriptions and prices (before operations)
#    190  social                      user uploads with their import thread
#    190  social/networks             social-network logins, engines and web helpers
#    190  services                    internet services screens: social networks, contacts,
#                                     search, weather, rates (after social, vod and the catalogue views)
#    190  vodscreens                  VOD catalogue state, access rules and purchase options (after the
#                                     view factories, commerce, operations and social; before settings)
#    190  operations                  one-shot user operations and their frame
#    190  playback/offer              the playback-management offer (after commerce and
#                                     operations)
#    190  catalogue/views             widget controllers of the screens (after commerce and operations)
#    190  tvscreens                   full-screen TV, guide, favourites and cards (after the view
#                                     factories and services/tvcommerce)
#    190  settings/system             exclusive remote-control mode, input validators,
#                                     the network settings screen and the other system screens
#                                     (uses commerce's promotion bundles)
#    190  settings/account            account and payment screens (after commerce and operations)
#    190  settings/menu               the settings tree: items and their model
#    190  services/media              media browsers of attached disks and home media
#                                     servers, with their browser widget
#    195  app                         the shell: main window, application controller,
#                                     start-up (uses the screens, below the root)
#    200  the composition root        wires everything for the program
#
# Host layers (host/) and the separate deliverables are plain targets with no
# layer; anything may use them.

set_property(GLOBAL PROPERTY ORV_FRAMEWORK_MODULES "")
set_property(GLOBAL PROPERTY ORV_UI_MODULES "")

function(_orv_module_deliverable out_kind out_list)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    if(rel MATCHES "^framework/")
        set(${out_kind} OBJECT PARENT_SCOPE)
        set(${out_list} ORV_FRAMEWORK_MODULES PARENT_SCOPE)
    elseif(rel MATCHES "^ui/")
        # Sanitized code is several times larger: shared modules keep one copy
        # of each on disk instead of one in every test program.
        if(ORV_SANITIZE)
            set(${out_kind} SHARED PARENT_SCOPE)
        else()
            set(${out_kind} STATIC PARENT_SCOPE)
        endif()
        set(${out_list} ORV_UI_MODULES PARENT_SCOPE)
    else()
        message(FATAL_ERROR "orv_add_module: ${rel} is neither under framework/ nor under ui/")
    endif()
endfunction()

function(_orv_check_dependency target layer dep)
    if(NOT dep MATCHES "^orv(fw|zu)_")
        return()
    endif()
    if(NOT TARGET ${dep})
        message(FATAL_ERROR "${target} depends on ${dep}, which is not declared before it: "
                            "a module may depend only on modules below it")
    endif()
    get_target_property(dep_layer ${dep} ORV_LAYER)
    if(dep_layer AND dep_layer GREATER layer)
        message(FATAL_ERROR "${target} (layer ${layer}) depends on ${dep} (layer ${dep_layer}): "
                            "dependencies must point downwards")
    endif()
endfunction()

# A source whose own header declares meta-objects ends with that header's moc
# output (#include "moc_x.cpp"): the moc code then compiles inside the unity
# batch that already read the header, instead of in a collected file that
# reads every header of the module again without the precompiled headers.
function(_orv_check_moc_includes target)
    set(missing "")
    foreach(source IN LISTS ARGN)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
        endif()
        get_filename_component(folder "${source}" DIRECTORY)
        get_filename_component(base "${source}" NAME_WLE)
        if(NOT EXISTS "${folder}/${base}.h")
            continue()
        endif()
        file(STRINGS "${folder}/${base}.h" meta REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)" LIMIT_COUNT 1)
        if(NOT meta)
            continue()
        endif()
        file(STRINGS "${source}" own REGEX "#include[ \t]*\"moc_${base}\\.cpp\"" LIMIT_COUNT 1)
        if(NOT own)
            file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${source}")
            list(APPEND missing "${rel}")
        endif()
    endforeach()
    if(missing)
        list(JOIN missing "\n  " files)
        message(FATAL_ERROR "orv_add_module(${target}): end each of these files with the moc "
            "output of its header (#include \"moc_<name>.cpp\"):\n  ${files}")
    endif()
endfunction()

function(orv_add_module target)
    cmake_parse_arguments(M "NO_UNITY" "LAYER" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    if(NOT M_LAYER)
        message(FATAL_ERROR "orv_add_module(${target}): LAYER is required")
    endif()
    _orv_module_deliverable(kind list)

    add_library(${target} ${kind} ${M_SOURCES})
    _orv_check_moc_includes(${target} ${M_SOURCES})
    string(REGEX REPLACE "^orv(fw|zu)_" "" short "${target}")
    # framework/network and ui/network share a short name: the later keeps its full one.
    if(TARGET Orv::${short})
        set(short ${target})
    endif()
    add_library(Orv::${short} ALIAS ${target})
    set_target_properties(${target} PROPERTIES ORV_LAYER ${M_LAYER})

    foreach(dep IN LISTS M_DEPENDS M_PRIVATE_DEPENDS)
        _orv_check_dependency(${target} ${M_LAYER} ${dep})
    endforeach()
    target_link_libraries(${target} PUBLIC ${M_DEPENDS} PRIVATE ${M_PRIVATE_DEPENDS})

    if(kind STREQUAL "OBJECT")
        target_include_directories(${target} PUBLIC
            $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/framework>
            $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/framework>)
        # Only what ORVFRAMEWORK_EXPORT marks leaves the shared library.
        target_compile_definitions(${target} PRIVATE OrvFramework_EXPORTS)
        set_target_properties(${target} PROPERTIES
            CXX_VISIBILITY_PRESET hidden
            C_VISIBILITY_PRESET hidden
            VISIBILITY_INLINES_HIDDEN ON)
        if(COMMAND orv_use_pch) # cmake/OrvPch.cmake, when the project uses it
            orv_use_pch(${target} framework)
        endif()
    else()
        target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/ui>)
        # UI modules reach the framework through its shared library only.
        target_link_libraries(${target} PUBLIC OrvFramework)
        if(COMMAND orv_use_pch)
            orv_use_pch(${target} ui)
        endif()
    endif()
    # Most of a file's compile time goes to its headers: modules build in
    # batches of files (ORV_UNITY=OFF builds every file on its own).
    if(ORV_UNITY AND NOT M_NO_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORV_UNITY_BATCH_SIZE})
        # A file's private classes may hold members of its anonymous namespace.
        target_compile_options(${target} PRIVATE $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
    endif()
    set_property(GLOBAL APPEND PROPERTY ${list} ${target})
endfunction()

# orv_framework_modules(<var>) / orv_ui_modules(<var>): the modules declared so far.
function(orv_framework_modules out)
    get_property(mods GLOBAL PROPERTY ORV_FRAMEWORK_MODULES)
    set(${out} ${mods} PARENT_SCOPE)
endfunction()
function(orv_ui_modules out)
    get_property(mods GLOBAL PROPERTY ORV_UI_MODULES)
    set(${out} ${mods} PARENT_SCOPE)
endfunction()
