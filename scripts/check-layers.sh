#!/usr/bin/env bash
# Checks that every #include keeps to the layers: engine/ includes nothing from shell/, games/ or
# app/; shell/ nothing from games/ or app/; a game (games/<name>/) nothing from app/ or from
# another game. Prints each offending include as file:line and exits 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

# "file:line:text" for every include line of the three layered parts.
grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
  engine shell games |
  awk '
    # Folds "a/b/../c" into "a/c", so a relative include is judged by where it lands.
    function normalise(path,   n, parts, out, i, m) {
      n = split(path, parts, "/")
      m = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "." || parts[i] == "") continue
        if (parts[i] == ".." && m > 0) { m--; continue }
        out[++m] = parts[i]
      }
      path = ""
      for (i = 1; i <= m; i++) path = path (i > 1 ? "/" : "") out[i]
      return path
    }
    function dirname(path) { sub(/\/[^\/]*$/, "", path); return path }
    function report(why) {
      printf "%s:%s: %s: #include %s\n", file, line, why, target
      bad = 1
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      text = substr(rest, length(line) + 2)
      if (!match(text, /[<"][^>"]+[>"]/)) next
      target = substr(text, RSTART + 1, RLENGTH - 2)
      # Includes name a path from the top of the tree; a quoted one with "../" is relative.
      resolved = target
      if (substr(text, RSTART, 1) == "\"" && target ~ /(^|\/)\.\.\//)
        resolved = normalise(dirname(file) "/" target)
      split(file, src, "/")
      if (src[1] == "engine" && resolved ~ /^(shell|games|app)\//)
        report("engine/ knows no shell, game or app")
      else if (src[1] == "shell" && resolved ~ /^(games|app)\//)
        report("shell/ knows no game or app")
      else if (src[1] == "games" && resolved ~ /^app\//)
        report("a game knows no app")
      else if (src[1] == "games" && resolved ~ /^games\//) {
        split(resolved, dst, "/")
        if (dst[2] != src[2]) report("games/" src[2] " knows no other game")
      }
    }
    END {
      if (bad) {
        print "check-layers: engine/ builds on no other part, shell/ on engine/, a game on engine/ and shell/"
        exit 1
      }
    }
  '
echo "check-layers: engine, shell and games include only what their layer may"
