# "GameScene" frames with every corridor light fading at once, against its normal frames.
corridor_bench(bench_lights_out
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LightsOutBench.cpp
          ${PROJECT_SOURCE_DIR}/tests/e2e/GameSceneUnderTest.cpp
  LIBS engine_app_windowed scenes)
target_include_directories(bench_lights_out PRIVATE ${PROJECT_SOURCE_DIR}/tests/engine/render_gl)
