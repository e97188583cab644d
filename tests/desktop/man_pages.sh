#!/usr/bin/env bash
# The manual pages format without a warning from man (groff's -ww).
#   man_pages.sh MAN_DIR
set -u
command -v man >/dev/null 2>&1 || { echo "skipped: man is not installed"; exit 77; }
status=0
for page in "$1"/*.1.gz; do
  warnings=$(LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "FAIL $page: $warnings"; status=1; }
done
exit $status
