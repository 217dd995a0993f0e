#!/usr/bin/env bash
# Usage: skipped_tests.sh RESULTS. Prints one line per test that ctest skipped, with the reason
# the test gave (a "SKIP: ..." line, or the message of a skipped GoogleTest case), from the
# JUnit file that ctest --output-junit RESULTS wrote.
set -euo pipefail
awk '
  function unescape(s) {
    gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
    gsub(/&amp;/, "\\&", s)
    return s
  }
  function finish() {
    if (name != "") { print "skipped: " name ": " (reason != "" ? reason : "no reason given"); count++ }
    name = ""; reason = ""; next_is_reason = 0
  }
  /<testcase / {
    finish()
    if ($0 ~ /status="notrun"/) { match($0, /name="[^"]*"/); name = unescape(substr($0, RSTART + 6, RLENGTH - 7)) }
    next
  }
  name == "" { next }
  { line = $0; sub(/^[ \t]*<system-out>/, "", line) }
  next_is_reason && reason == "" && line != "" { reason = unescape(line); next_is_reason = 0 }
  line ~ /: Skipped$/ { next_is_reason = 1 }
  line ~ /^SKIP: / && reason == "" { reason = unescape(substr(line, 7)) }
  END { finish(); if (count == 0) print "No test was skipped." }
' "$1"
