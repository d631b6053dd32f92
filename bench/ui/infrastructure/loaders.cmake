# Loading platform answers against bare pugixml, in one run.
if(TARGET orvzu_loaders)
    orv_add_benchmark(bench_orvloaders SOURCES bench_orvloaders.cpp LIBS orvzu_loaders)
    if(TARGET bench_orvloaders)
        target_include_directories(bench_orvloaders PRIVATE ${PROJECT_SOURCE_DIR}/tests/ui/infrastructure)
    endif()
endif()
