#!/bin/sh
# The soldiers' long soak: a seeded duel of full armies for every formation with every troop type,
# a script answering bubbles and menus with random orders, over several seeds.
# Usage: tools/soldier_soak.sh [BUILD_DIR] [SEEDS]
set -eu
build=${1:-build}
seeds=${2:-5}
seed=1
while [ "$seed" -le "$seeds" ]; do
    echo "seed $seed"
    ZHULU_SOLDIER_SOAK_ALL=1 ZHULU_SOLDIER_SOAK_SEED=$seed \
        "$build/tests/test_battle" --gtest_filter='SoldierSoak.*' --gtest_brief=1
    seed=$((seed + 1))
done
