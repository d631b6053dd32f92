# Tests of the storage readers and loaders, load queues, task results, the
# event bus and the mapping readers; the loopback server lives in fixtures.
include(${PROJECT_SOURCE_DIR}/tests/fixtures/sdpserver/sdpserver.cmake)

orv_add_test(tst_orvasynctaskresult SOURCES tst_orvasynctaskresult.cpp LIBS orvzu_loaders Qt6::Network LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_veskdomaineventbus SOURCES tst_veskdomaineventbus.cpp LIBS orvzu_loaders LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_orvpugixmldatastoragereader SOURCES tst_orvpugixmldatastoragereader.cpp LIBS orvzu_loaders LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_orvdatastorageloader SOURCES tst_orvdatastorageloader.cpp LIBS orvtest_sdpserver LABEL ui/infrastructure TIMEOUT 60)
orv_add_test(tst_orvdatastoragequeues SOURCES tst_orvdatastoragequeues.cpp LIBS orvtest_sdpserver LABEL ui/infrastructure TIMEOUT 60)
orv_add_test(tst_veskxmlreader SOURCES tst_veskxmlreader.cpp veskteststructs.h LIBS orvzu_loaders LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_veskdataloader SOURCES tst_veskdataloader.cpp veskteststructs.h LIBS orvtest_sdpserver LABEL ui/infrastructure TIMEOUT 60)
orv_add_test(tst_helpers_syncload SOURCES tst_helpers_syncload.cpp fakeplatformclient.h LIBS orvtest_sdpserver orvzu_helpers LABEL ui/infrastructure TIMEOUT 60)
