#!/bin/sh
# The campaign's long soak: every king the computer's on the second scenario, checked each month,
# YEARS years for each seed 1..SEEDS; prints each seed's years, time, largest money and falls.
# Usage: tools/army_soak.sh [BUILD_DIR] [YEARS] [SEEDS]
set -eu
build=${1:-build}
years=${2:-50}
seeds=${3:-5}
ZHULU_CONTENT=${ZHULU_CONTENT:-content} ZHULU_ARMY_SOAK_YEARS=$years ZHULU_ARMY_SOAK_SEEDS=$seeds \
    "$build/tests/test_campaign" --gtest_filter='ArmySoak.*' --gtest_brief=1
