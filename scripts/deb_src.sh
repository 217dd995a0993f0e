#!/usr/bin/env bash
# Makes Debian's source packages reachable for `apt-get source`: when the machine lists no
# deb-src entry, writes one beside each deb entry into a file of its own and updates apt.
# Safe to run again.
set -euo pipefail

list=/etc/apt/sources.list.d/zelvo-src.list
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

has_deb_src() {
  grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list && return 0
  grep -qsiE '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources
}

# One deb-src line per enabled deb entry, from one-line lists and deb822 .sources files alike.
deb_src_lines() {
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && [ "$f" != "$list" ] && sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush(   n, u, s, i, j, opt) {
        if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
          opt = signed != "" ? "[signed-by=" signed "] " : ""
          n = split(uris, u, " "); m = split(suites, s, " ")
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
            print "deb-src " opt u[i] " " s[j] (comps != "" ? " " comps : "")
        }
        types = uris = suites = comps = signed = enabled = ""
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      {
        key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
        if (key == "types") types = $0
        else if (key == "uris") uris = $0
        else if (key == "suites") suites = $0
        else if (key == "components") comps = $0
        else if (key == "signed-by") signed = $0
        else if (key == "enabled") enabled = $0
      }
      END { flush() }' "$f"
  done
}

if ! has_deb_src; then
  echo "Adding Debian source entries: $list"
  deb_src_lines | $sudo tee "$list" >/dev/null
  $sudo apt-get update -qq
fi
