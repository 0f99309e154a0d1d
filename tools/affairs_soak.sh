#!/bin/sh
# The computer kings' long soak: centuries of their yearly affairs on every shipped scenario,
# seeded with prisoners and stored objects, the world checked after each year.
# Usage: tools/affairs_soak.sh [BUILD_DIR] [YEARS] [SEEDS]
set -eu
build=${1:-build}
years=${2:-300}
seeds=${3:-5}
seed=1
while [ "$seed" -le "$seeds" ]; do
    echo "seed $seed, $years years on each scenario"
    ZHULU_AFFAIRS_SOAK_YEARS=$years ZHULU_AFFAIRS_SOAK_SEEDS=1 ZHULU_AFFAIRS_SOAK_FIRST_SEED=$seed \
        "$build/tests/test_affairs" --gtest_filter='AffairsSoak.*' --gtest_brief=1
    seed=$((seed + 1))
done
