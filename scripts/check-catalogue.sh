#!/usr/bin/env bash
# check-catalogue.sh -- the game's texts against its catalogues. Extracts the texts marked with _()
# from the code anew (xgettext) and fails when po/zedoria.pot is not that template, when a marked
# text has no English in po/en.po (missing, empty or fuzzy), or when po/en.po holds a text the
# code no longer has. Run by ./test.sh (CTest).
#
# After marking new texts: `scripts/check-catalogue.sh update` writes the new template and merges
# it into po/en.po (new texts untranslated, texts gone dropped); then translate the new entries.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
work=$(mktemp -d /tmp/zedoria-catalogue-XXXXXX)
trap 'rm -rf "$work"' EXIT

# The template: every _(u"...") of the five subsystem folders, located by file only, so that it
# changes when texts change, not when lines move.
mapfile -t sources < <(find shell room characters scoring runtime -name '*.cpp' -o -name '*.h' |
  LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=_ --add-comments=TRANSLATORS: \
  --add-location=file --package-name=zedoria --copyright-holder="Zedoria developers" \
  --msgid-bugs-address="Zedoria developers" -o "$work/zedoria.pot" "${sources[@]}"
# The creation date is the one line that differs between two extractions of the same texts.
without_date() { grep -v '^"POT-Creation-Date: ' "$1"; }

if [ "${1:-}" = update ]; then
  cp "$work/zedoria.pot" po/zedoria.pot
  msgmerge --quiet --no-fuzzy-matching --add-location=file -o "$work/en.po" po/en.po po/zedoria.pot
  msgattrib --no-obsolete -o po/en.po "$work/en.po"
  echo "check-catalogue: po/zedoria.pot written, po/en.po merged"
  exit 0
fi

failed=0
if ! diff -u <(without_date po/zedoria.pot) <(without_date "$work/zedoria.pot"); then
  echo "check-catalogue: po/zedoria.pot is not the template of the marked texts" \
    "(- committed, + extracted): run scripts/check-catalogue.sh update"
  failed=1
fi
# msgcmp DEFINITIONS REFERENCE: says which texts of REFERENCE have no entry in DEFINITIONS, without
# msgcmp's warnings; false when there is any.
compare() {
  local found
  found=$(msgcmp "$@" 2>&1) && return 0
  local file line rest
  while IFS=: read -r file line rest; do # "FILE:LINE: what", followed by the msgid of that line
    echo "$file:$line:$rest: $(awk -v n="$line" 'NR <= n && /^msgid /{m = $0} NR == n {print m}' "$file")"
  done < <(printf '%s\n' "$found" | grep -v -e ': warning: ' -e 'fatal error')
  return 1
}
# Every marked text translated, and not fuzzy; then every text of po/en.po still marked.
if ! compare po/en.po "$work/zedoria.pot"; then
  echo "check-catalogue: po/en.po lacks the English of the marked texts named above"
  failed=1
fi
if ! compare --use-untranslated "$work/zedoria.pot" po/en.po; then
  echo "check-catalogue: po/en.po holds texts the code no longer marks (named above)"
  failed=1
fi
if grep -n '^#~' po/en.po; then
  echo "check-catalogue: po/en.po keeps obsolete entries (above)"
  failed=1
fi
[ $failed -eq 0 ] && echo "check-catalogue: every marked text has its English, and nothing else is there"
exit $failed
