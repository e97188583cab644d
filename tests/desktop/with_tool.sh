#!/usr/bin/env bash
# Runs a tool with its arguments, or skips the test (exit 77) when the tool is not installed.
command -v "$1" >/dev/null 2>&1 || { echo "skipped: $1 is not installed (scripts/setup installs it)"; exit 77; }
exec "$@"
