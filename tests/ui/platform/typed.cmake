# Tests of the typed requests, platform records and small platform modules.
if(NOT TARGET sdptyped)
    add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/sdptyped ${CMAKE_BINARY_DIR}/tests/fixtures/sdptyped)
endif()

orv_add_test(tst_sdprecords
    SOURCES tst_sdprecords.cpp
    LIBS orvzu_platformtypes
    LABEL ui/platform)

orv_add_test(tst_sdpgateway
    SOURCES tst_sdpgateway.cpp
    LIBS sdptyped orvzu_platformtypes
    LABEL ui/platform
    TIMEOUT 120)

orv_add_test(tst_sdppurchases
    SOURCES tst_sdppurchases.cpp
    LIBS sdptyped orvzu_platformtypes
    LABEL ui/platform
    TIMEOUT 120)

orv_add_test(tst_sdpbonusesandservers
    SOURCES tst_sdpbonusesandservers.cpp
    LIBS sdptyped orvzu_platformtypes
    LABEL ui/platform
    TIMEOUT 120)

orv_add_test(tst_sdpdatamodules
    SOURCES tst_sdpdatamodules.cpp
    LIBS sdptyped orvzu_platformtypes
    LABEL ui/platform
    TIMEOUT 120)

orv_add_test(tst_sdpdescriptionsandsearch
    SOURCES tst_sdpdescriptionsandsearch.cpp
    LIBS sdptyped orvzu_platformtypes Qt6::Test
    LABEL ui/platform
    TIMEOUT 120)

orv_add_test(tst_sdpmessages
    SOURCES tst_sdpmessages.cpp
    LIBS sdptyped orvzu_platformtypes
    LABEL ui/platform
    TIMEOUT 120)

orv_add_test(tst_sdpkaraoke
    SOURCES tst_sdpkaraoke.cpp
    LIBS sdptyped orvzu_platformtypes
    LABEL ui/platform
    TIMEOUT 120)

orv_add_test(tst_sdpquestioning
    SOURCES tst_sdpquestioning.cpp
    LIBS sdptyped orvzu_platformtypes
    LABEL ui/platform
    TIMEOUT 120)

orv_add_test(tst_sdporvsdpplatformclient
    SOURCES tst_sdporvsdpplatformclient.cpp
    LIBS sdptyped orvzu_platformtypes orvzu_platform
    LABEL ui/platform
    TIMEOUT 120)

orv_add_test(tst_sdpclienttypedlayer
    SOURCES tst_sdpclienttypedlayer.cpp
    LIBS sdptyped orvzu_platformtypes
    LABEL ui/platform
    TIMEOUT 120)
