# Tests of the record model, the storage engine and its query language.
orv_add_test(tst_orvdataschema SOURCES tst_orvdataschema.cpp storagetestlog.h LIBS orvzu_infrastructure LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_orvdatastorageitem SOURCES tst_orvdatastorageitem.cpp storagetestlog.h LIBS orvzu_infrastructure LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_orvdatastoragequery SOURCES tst_orvdatastoragequery.cpp storagetestlog.h LIBS orvzu_infrastructure LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_orvdatastorage SOURCES tst_orvdatastorage.cpp storagetestlog.h LIBS orvzu_infrastructure LABEL ui/infrastructure TIMEOUT 60)
