# Scheduler, Mealy machine, lazy cursor models and the shared helper functions.
add_library(orvzu_helpers STATIC
    orvapphelpers.cpp
    orvcontainerhelpers.cpp
    orvdiskhelpers.cpp
    orvfastimage.cpp
    orvhtmlhelpers.cpp
    orvimagepath.cpp
    orvmealymachine.cpp
    orvmodelhelpers.cpp
    orvobjecttreehelpers.cpp
    orvplatformclient.cpp
    orvrecordlisthelpers.cpp
    orvscheduledslots.cpp
    orvscheduletask.cpp
    orvtaskscheduler.cpp
    orvtimehelpers.cpp
    orvunithelpers.cpp
    orvversionhelpers.cpp
    orvwidgethelpers.cpp
    veskdatacursor.cpp
    vesklazycursormodel.cpp
    veskpersistentindexescalculator.cpp
)
target_include_directories(orvzu_helpers PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(orvzu_helpers PUBLIC OrvFramework Qt6::Core Qt6::Gui Qt6::Widgets)
if(TARGET orvzu_infrastructure)
    target_link_libraries(orvzu_helpers PUBLIC orvzu_infrastructure)
endif()
