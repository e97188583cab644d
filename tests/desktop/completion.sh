#!/usr/bin/env bash
# The bash completion of renvola-cli loads and completes commands, options and files as a user
# types them: a command from its first letters, an option of that command, a rules file after
# apply, drawings after it, folders after --out-dir.
#   completion.sh COMPLETION_FILE SAMPLE_DIR
set -u
completion=$1 samples=$2
# shellcheck source=/dev/null
source "$completion" || { echo "FAIL the completion does not load"; exit 1; }
failures=0
complete_line() {  # the words of a command line, the last one being completed
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _renvola_cli
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
expect() {  # expected, then the words
  local want=$1
  shift
  local got
  got=$(complete_line "$@")
  [ "$got" = "$want" ] || { echo "FAIL '$*': got '$got', expected '$want'"; failures=$((failures + 1)); }
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$samples"/plan.jww "$samples"/site.jwc "$tmp"/
touch "$tmp/office.csv" "$tmp/notes.txt"
mkdir "$tmp/out"
cd "$tmp" || exit 1
expect "apply " renvola-cli ap
expect "--dry-run " renvola-cli apply --d
expect "--with-layer-names --with-scale " renvola-cli move plan.jww --wit
expect "office.csv out " renvola-cli apply ""
expect "out plan.jww site.jwc " renvola-cli apply office.csv ""
expect "out " renvola-cli apply office.csv --out-dir ""
expect "A0 A1 A2 A3 A4 A5 " renvola-cli render plan.jww p.pdf --page A
[ "$failures" -eq 0 ] || exit 1
echo "completion: all cases pass"
