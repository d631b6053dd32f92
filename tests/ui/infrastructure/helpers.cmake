# Tests of the scheduler, the Mealy machine, the lazy cursor models and the helpers.
orv_add_test(tst_orvmealymachine SOURCES tst_orvmealymachine.cpp LIBS orvzu_helpers LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_orvtaskscheduler SOURCES tst_orvtaskscheduler.cpp helperstestlog.h LIBS orvzu_helpers LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_helpers_text SOURCES tst_helpers_text.cpp LIBS orvzu_helpers LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_helpers_time SOURCES tst_helpers_time.cpp LIBS orvzu_helpers LABEL ui/infrastructure TIMEOUT 30 ENVIRONMENT "TZ=<+04>-4")
orv_add_test(tst_helpers_widgets SOURCES tst_helpers_widgets.cpp LIBS orvzu_helpers LABEL ui/infrastructure TIMEOUT 60)
orv_add_test(tst_orvlazycursormodel SOURCES tst_orvlazycursormodel.cpp helperstestlog.h LIBS orvzu_helpers LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_helpers_records SOURCES tst_helpers_records.cpp helperstestlog.h fakeplatformclient.h LIBS orvzu_helpers LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_helpers_device SOURCES tst_helpers_device.cpp helperstestlog.h fakedevice.h LIBS orvzu_helpers Qt6::Network LABEL ui/infrastructure TIMEOUT 60)
