# Frames of "GameScene" rendered offscreen at 1280 x 720 (Mesa's software renderer on CI).
corridor_bench(bench_render
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RenderBench.cpp
          ${PROJECT_SOURCE_DIR}/tests/e2e/GameSceneUnderTest.cpp
  LIBS engine_app_windowed scenes)
target_include_directories(bench_render PRIVATE ${PROJECT_SOURCE_DIR}/tests/engine/render_gl)
# Its floor draws with GL itself.
pkg_check_modules(BENCH_EPOXY REQUIRED IMPORTED_TARGET epoxy)
target_link_libraries(bench_render PRIVATE PkgConfig::BENCH_EPOXY)
