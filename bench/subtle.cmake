# Simulation of "GameScene" frames (no drawing) while a subtle anomaly is running.
corridor_bench(bench_subtle SOURCES ${CMAKE_CURRENT_LIST_DIR}/SubtleAnomalyBench.cpp LIBS scenes)
