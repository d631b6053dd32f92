# Readers and loaders of platform answers, load queues, task results and
# callbacks, the domain event bus and the mapping-driven readers.
find_package(pugixml REQUIRED)

add_library(orvzu_loaders STATIC
    orvabstractdatastoragereader.cpp
    orvasynctaskresult.cpp
    orvcallback.cpp
    orvcallbackrunnable.cpp
    orvdatastoragegrouploader.cpp
    orvdatastorageloader.cpp
    orvdatastoragequeuedloader.cpp
    orvpugixmldatastoragereader.cpp
    orvreplyjournal.cpp
    orvsdptransport.cpp
    orvtaskendpointcallback.cpp
    orvxmlanswer.cpp
    veskdataloader.cpp
    veskdataloadingtask.cpp
    veskdomaineventbus.cpp
    veskdomaineventposter.cpp
    veskloadingtaskwithcreator.cpp
    vesksdpdataloadingtask.cpp
    vesksdpxmlreader.cpp
    veskslotinvoker.cpp
    veskxmlmapping.cpp
    veskxmlmappingfactory.cpp
    veskxmlreader.cpp
    veskxmlreading.cpp
)
target_include_directories(orvzu_loaders PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(orvzu_loaders PUBLIC orvzu_infrastructure OrvFramework Qt6::Core Qt6::Network pugixml::pugixml)

# The helpers' synchronous platform request runs on the storage loader.
target_link_libraries(orvzu_helpers PUBLIC orvzu_loaders)
