find_package(PkgConfig REQUIRED)
pkg_check_modules(BENCH_BULLET REQUIRED IMPORTED_TARGET bullet)
corridor_bench(bench_physics SOURCES ${CMAKE_CURRENT_LIST_DIR}/PhysicsBench.cpp LIBS engine_physics)
# The baseline issues the same queries to Bullet itself.
target_link_libraries(bench_physics PRIVATE PkgConfig::BENCH_BULLET)
