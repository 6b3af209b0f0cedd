#!/bin/bash
# Runs a validator and fails on a failed status or on any message it prints
# but a hint. desktop-file-validate hints that Education and Science are both
# main categories; the entry names both on purpose, so that the program is
# found under either.
# Usage: validate.sh VALIDATOR ARGUMENT...
output=$("$@" 2>&1)
status=$?
echo "$output"
objections=$(grep -v -e ': hint: ' -e '^$' -e '^✔ Validation was successful' <<< "$output")
((status == 0)) && [[ -z $objections ]] && { echo PASS; exit 0; }
echo "FAIL: status $status${objections:+; objections:}"
echo "$objections"
exit 1
