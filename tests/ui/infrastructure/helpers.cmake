# Tests of the scheduler, the Mealy machine, the lazy cursor models and the helpers.
orv_add_test(tst_orvmealymachine SOURCES tst_orvmealymachine.cpp LIBS orvzu_helpers LABEL ui/infrastructure TIMEOUT 30)
orv_add_test(tst_orvtaskscheduler SOURCES tst_orvtaskscheduler.cpp helperstestlog.h LIBS orvzu_helpers LABEL ui/infrastructure TIMEOUT 30)
