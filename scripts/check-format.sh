#!/usr/bin/env bash
# Checks that every C++ file is formatted as .clang-format says, with clang-format 14 (another
# version formats some lines differently). Names each file that differs, with the first lines
# clang-format would change; `make format` fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."

tool=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
    tool=$candidate
    break
  fi
done
if [ -z "$tool" ]; then
  echo "check-format: clang-format 14 is missing (scripts/deps.sh installs it)"
  exit 1
fi

mapfile -t files < <(find engine shell games app tests bench -name '*.h' -o -name '*.cpp' | sort)
if ! out=$("$tool" --dry-run --Werror "${files[@]}" 2>&1); then
  printf '%s\n' "$out" | grep -E '^[^ ].*: error:' | head -40
  printf '%s\n' "$out" | grep -E '^[^ ].*: error:' | sed 's/:.*//' | sort -u |
    sed 's/^/check-format: not formatted: /'
  echo "check-format: run 'make format' (clang-format 14) and commit the result"
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
