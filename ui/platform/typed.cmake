# Typed requests, record mappings and adapters, the platform records and
# the small platform feature modules.
add_library(orvzu_platformtypes STATIC
    orvbonusoption.h
    orvgroupdevice.cpp
    orvgroupdevice.h
    orvmydevicesgroup.cpp
    orvmydevicesgroup.h
    orvsdpassetquality.h
    orvsdpbonuses.cpp
    orvsdpbonuses.h
    orvsdpcitydictionary.cpp
    orvsdpcitydictionary.h
    orvsdpcurrencymodule.cpp
    orvsdpcurrencymodule.h
    orvsdpcurrencymodule_p.h
    orvsdpvideoservers.cpp
    orvsdpvideoservers.h
    orvsdpweathermodule.cpp
    orvsdpweathermodule.h
    orvvideoserver.cpp
    orvvideoserver.h
    sdpbackendgateway.cpp
    sdpbackendgateway.h
    sdpcontenttype.h
    sdpfranchise.h
    sdpfranchisemodule.cpp
    sdpfranchisemodule.h
    sdpfranchisepurchased.h
    sdpgeoplace.h
    sdpguardedtask.h
    sdplocations.cpp
    sdplocations.h
    sdpmappedvalue.h
    sdpplatformclient.h
    sdppreauthorizationconfig.cpp
    sdppreauthorizationconfig.h
    sdppricelist.cpp
    sdppricelist.h
    sdppriceliststorage.cpp
    sdppriceliststorage.h
    sdpproductofferservice.h
    sdppromocodeinfo.cpp
    sdppromocodeinfo.h
    sdppurchasehistory.cpp
    sdppurchasehistory.h
    sdppurchasemodule.cpp
    sdppurchasemodule.h
    sdppurchasemoduleevent.h
    sdppurchaserecord.cpp
    sdppurchaserecord.h
    sdppurchaserecords.cpp
    sdppurchaserecords.h
    sdpsdpdevice.h
    sdpvodassettype.h
    sdpxmlmappings.cpp
    sdpxmlmappings.h
    veskbasedataadapter.h
    veskobjlistadapter.h
    veskownervector.h
    veskpodlistadapter.h
    veskpodsbyvalueadapter.h
    vesksharedobjlistadapter.h
    vesksinglepodadapter.h
)
target_include_directories(orvzu_platformtypes PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(orvzu_platformtypes PUBLIC orvzu_platform orvzu_loaders orvzu_infrastructure OrvFramework
                      Qt6::Core Qt6::Network)
