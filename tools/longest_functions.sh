#!/usr/bin/env bash
# The longest functions of the calculation core (quendal/, engine/, system/,
# project/ without its window, text/, drawing/), lines from the signature to
# the closing brace:  bash tools/longest_functions.sh [COUNT]
cd "$(dirname "$0")/.." || exit 1
ctags --c++-kinds=f --fields=+ne --extras=-{anonymous} --exclude=project/qt -o - -R \
      quendal engine system project text drawing 2>/dev/null |
awk -F'\t' '{
    l = ""; e = ""
    for (i = 4; i <= NF; i++) {
        if ($i ~ /^line:/) l = substr($i, 6)
        if ($i ~ /^end:/) e = substr($i, 5)
    }
    if (l != "" && e != "") printf "%5d  %s:%s  %s\n", e - l + 1, $2, l, $1
}' | sort -rn | head -"${1:-10}"
