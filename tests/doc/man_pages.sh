#!/bin/bash
# The manual pages as built: clean under mandoc's lint (any message fails),
# and each German page the same in structure as its English one (the same
# sections, lists and examples, in the same order), so that neither language
# gains or loses a part unnoticed.
# Usage: man_pages.sh BUILT_MAN_DIR (holding de/ and en/)
set -u
dir=$1
failures=0

# The page's requests in order; .BR and .IR count as .B and .I, which differ
# between the languages only by the punctuation after a word.
skeleton() { grep -o '^\.[A-Za-z]*' "$1" | sed 's/^\.\([BI]\)R$/.\1/'; }

for page in sternkarte sternkarte-batch; do
    for language in de en; do
        file=$dir/$language/$page.1
        messages=$(mandoc -Tlint "$file" 2>&1)
        status=$?
        if ((status != 0)) || [[ -n $messages ]]; then
            echo "FAIL: $language/$page.1: mandoc status $status"
            echo "$messages"
            failures=$((failures + 1))
        else
            echo "ok: $language/$page.1 clean"
        fi
        [[ $(sed -n 1p "$file") == .TH* ]] || { echo "FAIL: $file has no title line"; failures=$((failures + 1)); }
        ! grep -q '@[A-Z_]*@' "$file" || { echo "FAIL: $file keeps a placeholder"; failures=$((failures + 1)); }
    done
    if ! diff <(skeleton "$dir/de/$page.1") <(skeleton "$dir/en/$page.1"); then
        echo "FAIL: de/$page.1 and en/$page.1 differ in structure"
        failures=$((failures + 1))
    fi
    # Both pages carry every option of the program.
    for option in '\\-C' '\\-\\-ordner' '\\-\\-bilderordner' '\\-\\-help' '\\-\\-version' PAPERSIZE; do
        for language in de en; do
            grep -q -- "$option" "$dir/$language/$page.1" ||
                { echo "FAIL: $language/$page.1 lacks $option"; failures=$((failures + 1)); }
        done
    done
done
((failures == 0)) && echo PASS
