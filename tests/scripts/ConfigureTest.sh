#!/usr/bin/env bash
# The scripts' build step on a small project of its own: it configures a build that is not there, leaves one alone
# while the presets stay as they are, and configures it afresh when they change, so that a value which a preset no
# longer sets leaves the build too.
#   ConfigureTest.sh COMMON_SH
set -euo pipefail
common=$(realpath "$1")
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
mkdir "$project/scripts"
cp "$common" "$project/scripts/common.sh"

cat >"$project/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(Configured LANGUAGES NONE)
option(EXTRA "" OFF)
file(APPEND ${CMAKE_SOURCE_DIR}/configured "EXTRA=${EXTRA}\n")
add_custom_target(thing)
END

# presets CACHE_VARIABLES: writes the presets with those for the dev build.
presets() {
    printf '{"version": 3, "configurePresets": [{"name": "dev", "generator": "Ninja",
      "binaryDir": "${sourceDir}/build/${presetName}", "cacheVariables": {%s}}]}\n' "$1" >"$project/CMakePresets.json"
}

failures=0
# expect WHAT CONFIGURATIONS: builds, and checks what the project's configure runs have seen so far.
expect() {
    (source "$project/scripts/common.sh"; build dev thing) >/dev/null
    local seen
    seen=$(tr '\n' ' ' <"$project/configured")
    if [ "$seen" != "$2" ]; then
        echo "$1: configured as [$seen], not [$2]"
        failures=$((failures + 1))
    fi
}

presets '"EXTRA": "ON"'
expect "a new build" "EXTRA=ON "
expect "the same presets" "EXTRA=ON "
# Timestamps are compared to the second.
sleep 1
presets ''
expect "a value dropped from the presets" "EXTRA=ON EXTRA=OFF "
expect "the same presets again" "EXTRA=ON EXTRA=OFF "
sleep 1
echo '{"version": 3}' >"$project/CMakeUserPresets.json"
expect "new user presets" "EXTRA=ON EXTRA=OFF EXTRA=OFF "
[ $failures -eq 0 ]
