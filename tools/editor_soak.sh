#!/bin/sh
# The scenario editor's long soak: random edits on the fixture world, checked after each one and
# after each save and reload. Usage: tools/editor_soak.sh [BUILD_DIR] [EDITS] [SEEDS]
set -eu
build=${1:-build}
edits=${2:-200000}
seeds=${3:-5}
seed=1
while [ "$seed" -le "$seeds" ]; do
    echo "seed $seed, $edits edits"
    ZHULU_EDITOR_SOAK_EDITS=$edits ZHULU_EDITOR_SOAK_SEED=$seed \
        "$build/tests/test_editor" --gtest_filter='EditorSoak.*' --gtest_brief=1
    seed=$((seed + 1))
done
