#!/bin/sh
# The play-through's long form: the whole game from the title, once for each seed 1..SEEDS.
# A seed whose war or year costs the player his king cannot reach the save; it is reported as such.
# Usage: tools/playthrough_soak.sh [BUILD_DIR] [SEEDS]
set -u
build=${1:-build}
seeds=${2:-40}
failed=0
seed=1
while [ "$seed" -le "$seeds" ]; do
    out=$(ZHULU_CONTENT=${ZHULU_CONTENT:-content} ZHULU_PLAYTHROUGH_SEED=$seed \
        "$build/tests/test_app" --gtest_filter='PlayThrough.*' 2>&1)
    if [ $? -eq 0 ]; then
        echo "seed $seed: played through"
    elif echo "$out" | grep -q "the player's king fell"; then
        echo "seed $seed: the player's king fell before the year's end"
    else
        echo "seed $seed: FAILED"
        echo "$out" | grep -A4 "Failure" | head -20
        failed=1
    fi
    seed=$((seed + 1))
done
exit $failed
