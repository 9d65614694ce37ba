#!/usr/bin/env bash
# Checks which folders of the tree may include which:
#  - a folder of core/, browser/, manager/, forensics/ or shared/ includes of its
#    own top folder only itself and the folders listed before it in the layer
#    list of that top folder's README.md, and every folder there is listed;
#  - no two folders of one top folder include each other, also not through others;
#  - nothing under core/ includes or links a QML, Quick, Widgets or WebEngine
#    part of Qt, holds QML or view files, or names a program;
#  - core/ includes only itself, forensics/ only core/ and itself, shared/ no
#    program folder, and browser/ and manager/ not each other.
# Usage: scripts/check-layers.sh [tree]   (default: the tree that holds this script)
# Prints one line per violation and exits with 1 when there is any.
set -euo pipefail

tree=${1:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"}
tree=${tree%/}
if [[ ! -f $tree/core/README.md ]]; then
    echo "check-layers: no core/README.md under $tree" >&2
    exit 2
fi

violations=0
report() {
    echo "$1"
    violations=$((violations + 1))
}

# --- The layer orders: the numbered list under "## Layers" in <top>/README.md. ---
# rank["top/folder"] is the folder's place in its top folder's list.
declare -A rank=()
# Reads the list of one top folder; 1 when it has none.
read_layers() {
    local top=$1 position=0 in_list=0 text
    [[ -f $tree/$top/README.md ]] || return 1
    while IFS= read -r text; do
        if [[ $text =~ ^##[[:space:]] ]]; then
            [[ $text =~ ^##[[:space:]]+Layers ]] && in_list=1 || in_list=0
            continue
        fi
        if ((in_list)) && [[ $text =~ ^[0-9]+\.[[:space:]]+\`([a-z0-9_]+)\` ]]; then
            position=$((position + 1))
            rank[$top/${BASH_REMATCH[1]}]=$position
        fi
    done <"$tree/$top/README.md"
    ((position > 0))
}
if ! read_layers core; then
    echo "check-layers: core/README.md has no numbered list under \"## Layers\"" >&2
    exit 2
fi

# The top folders with layers, and what each includes besides itself.
layered_tops=(core forensics shared browser manager)
declare -A allowed_tops=([core]="" [forensics]="core" [shared]="core forensics"
    [browser]="core forensics shared" [manager]="core forensics shared")
for top in "${layered_tops[@]:1}"; do
    [[ -d $tree/$top ]] || continue
    read_layers "$top" || report "$top/README.md: no numbered list of the folders under \"## Layers\""
done

for top in "${layered_tops[@]}"; do
    [[ -d $tree/$top ]] || continue
    for folder in "$tree/$top"/*/; do
        [[ -d $folder ]] || continue
        folder=${folder%/}
        area=${folder##*/}
        [[ -n ${rank[$top/$area]:-} ]] || report "$top/$area: folder missing from the layer list in $top/README.md"
    done
done
for area in "${!rank[@]}"; do
    [[ -d $tree/$area ]] || report "${area%%/*}/README.md: lists ${area#*/}, which is no folder of ${area%%/*}/"
done

# --- Headers of the Qt modules that core/ must not use. ---
banned_modules='^Qt[A-Za-z0-9]*(Qml|Quick|Widgets|WebEngine|Labs)'
qt_headers=${QT_HEADERS_DIR:-$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null ||
    qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)}
declare -A banned_header=()
if [[ -d $qt_headers ]]; then
    # "name module" for each header found only in banned modules.
    while read -r name module; do
        banned_header[$name]=$module
    done < <(find "$qt_headers" -mindepth 2 -maxdepth 2 -type f -printf '%h %f\n' |
        awk -v banned="$banned_modules" '{
            count = split($1, parts, "/"); module = parts[count]
            if (module ~ banned) found[$2] = module; else elsewhere[$2] = 1
        } END { for (name in found) if (!(name in elsewhere)) print name, found[name] }')
fi
# Also without installed headers: the class name prefixes of those modules.
banned_names='^(QQml|QQuick|QWebEngine|QJSEngine|QJSValue|QWidget|QApplication$|QMainWindow|QDialog|QMessageBox)'

# Prints one line per include of the files (#include and Q_MOC_INCLUDE) of one
# top folder that breaks its rules: the Qt modules of core/, the top folders it
# may include, the layer order of its folders. Each include from one of its
# folders into another is also printed as "@arrow <from> <to> <file:line> <name>"
# for the circle check. One awk pass: a shell loop over thousands of includes
# took most of the check's time.
#   include_violations <top folder> <file>...
include_violations() {
    local top=$1
    shift
    local ranks="" name
    for name in "${!rank[@]}"; do
        [[ $name == "$top"/* ]] && ranks+="${name#*/}=${rank[$name]} "
    done
    local headers=""
    if [[ $top == core ]]; then
        for name in "${!banned_header[@]}"; do
            headers+="$name=${banned_header[$name]} "
        done
    fi
    awk -v tree="$tree" -v top="$top" -v allowed="${allowed_tops[$top]}" -v ranks="$ranks" -v headers="$headers" \
        -v banned_modules="$banned_modules" -v banned_names="$banned_names" '
    BEGIN {
        n = split(ranks, parts, " ")
        for (i = 1; i <= n; i++) { split(parts[i], kv, "="); rank[kv[1]] = kv[2] + 0 }
        listed = n > 0 # without a list (reported once) only the arrows count
        n = split(headers, parts, " ")
        for (i = 1; i <= n; i++) { split(parts[i], kv, "="); banned_header[kv[1]] = kv[2] }
        own = allowed == "" ? top : allowed " " top
    }
    {
        if (!(match($0, /^[ \t]*#[ \t]*include[ \t]*[<"][^>"]+[>"]/) ||
              match($0, /Q_MOC_INCLUDE[ \t]*\([ \t]*[<"][^>"]+[>"]/)))
            next
        found = substr($0, RSTART, RLENGTH)
        match(found, /[<"][^>"]+[>"]$/)
        target = substr(found, RSTART, RLENGTH)
        name = substr(target, 2, length(target) - 2)
        relative = FILENAME
        if (index(relative, tree "/") == 1)
            relative = substr(relative, length(tree) + 2)
        where = relative ":" FNR
        area = ""
        if (split(relative, pieces, "/") >= 3)
            area = pieces[2]
        if (substr(target, 1, 1) == "<") {
            if (top != "core")
                next
            module = ""
            if (index(name, "/"))
                module = substr(name, 1, index(name, "/") - 1)
            base = name
            sub(/.*\//, "", base)
            if (module != "" && module ~ banned_modules)
                print where ": includes <" name "> of " module ", which core/ must not use"
            else if (module == "" && (base in banned_header))
                print where ": includes <" name "> of " banned_header[base] ", which core/ must not use"
            else if (base ~ banned_names)
                print where ": includes <" name ">, a QML, Quick, Widgets or WebEngine header"
            next
        }
        if (index(name, "/") == 0)
            next # generated headers beside the build
        if (index("/" name "/", "/../") || index("/" name "/", "/./")) {
            print where ": includes \"" name "\"; include from the top of the tree"
            next
        }
        target_top = substr(name, 1, index(name, "/") - 1)
        if (target_top != top) {
            if (top == "core")
                print where ": includes \"" name "\" from outside core/"
            else if (index(" " own " ", " " target_top " ") == 0)
                print where ": includes \"" name "\"; " top "/ includes only from: " own
            next
        }
        target_area = substr(name, length(top) + 2)
        sub(/\/.*/, "", target_area)
        if (!listed)
            ;
        else if (!(target_area in rank))
            print where ": includes \"" name "\" of " top "/" target_area ", which the layer list does not name"
        else if (area != "" && (area in rank) && rank[target_area] > rank[area])
            print where ": includes \"" name "\": " target_area " is a layer above " area
        if (area != "" && target_area != area)
            print "@arrow " area " " target_area " " where " " name
    }
    ' "$@"
}

# Prints one line for each arrow between two folders of one top folder that
# closes a circle of its folders and runs upward (or between folders the list
# does not order): its first include, with the way back. Reads the "@arrow"
# lines of include_violations.
#   circles <top folder>
circles() {
    local top=$1 ranks="" name
    for name in "${!rank[@]}"; do
        [[ $name == "$top"/* ]] && ranks+="${name#*/}=${rank[$name]} "
    done
    awk -v top="$top" -v ranks="$ranks" '
    BEGIN {
        n = split(ranks, parts, " ")
        for (i = 1; i <= n; i++) { split(parts[i], kv, "="); rank[kv[1]] = kv[2] + 0 }
    }
    $1 == "@arrow" && !(($2, $3) in first) {
        first[$2, $3] = $4 ": includes \"" $5 "\""
        arrows[++count] = $2 SUBSEP $3
        next_of[$2] = next_of[$2] " " $3
    }
    # The shortest way from one folder to another over the arrows, "" when none.
    function way(from, to,    queue, head, tail, seen, back, node, n, i, list, path) {
        head = 1; tail = 1; queue[1] = from; seen[from] = 1
        while (head <= tail) {
            node = queue[head++]
            if (node == to) {
                path = to
                while (node != from) { node = back[node]; path = node " -> " path }
                return path
            }
            n = split(next_of[node], list, " ")
            for (i = 1; i <= n; i++)
                if (!(list[i] in seen)) { seen[list[i]] = 1; back[list[i]] = node; queue[++tail] = list[i] }
        }
        return ""
    }
    END {
        for (i = 1; i <= count; i++) {
            split(arrows[i], ends, SUBSEP)
            if ((ends[1] in rank) && (ends[2] in rank) && rank[ends[2]] < rank[ends[1]])
                continue # downward: the upward arrow of its circle is named
            back_way = way(ends[2], ends[1])
            if (back_way != "")
                print first[arrows[i]] "; a circle of the folders of " top "/: " ends[1] " -> " back_way
        }
    }'
}

sources_under() {
    find "$tree/$1" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.c' \) |
        LC_ALL=C sort
}

# --- The includes of each top folder ---
for top in "${layered_tops[@]}"; do
    [[ -d $tree/$top ]] || continue
    mapfile -t files < <(sources_under "$top")
    ((${#files[@]})) || continue
    found=$(include_violations "$top" "${files[@]}")
    while IFS= read -r hit; do
        [[ -n $hit && $hit != @arrow* ]] && report "$hit"
    done <<<"$found"
    while IFS= read -r hit; do
        [[ -n $hit ]] && report "$hit"
    done < <(circles "$top" <<<"$found" | LC_ALL=C sort)
done

# --- What core/ holds besides its includes ---
while IFS= read -r file; do
    report "${file#"$tree"/}: QML or view file in core/"
done < <(find "$tree/core" -type f \( -name '*.qml' -o -name qmldir -o -name '*.ui' -o -name '*.qmltypes' \) | LC_ALL=C sort)

while IFS= read -r hit; do
    report "${hit#"$tree"/}: links a QML, Quick, Widgets or WebEngine module"
done < <(find "$tree/core" -type f \( -name CMakeLists.txt -o -name '*.cmake' \) -print0 |
    xargs -0 -r grep -nHE 'Qt[0-9]*::[A-Za-z0-9]*(Qml|Quick|Widgets|WebEngine|Labs)' | LC_ALL=C sort)

# Program names, the browser's categories and log files, role texts of the programs.
program_names='quorvex-(browser|recorder)|quorvex\.browser\.|-(browser|recorder|main)-log|"(quorvex|browser|recorder|manager)"'
while IFS= read -r hit; do
    report "${hit#"$tree"/}: names a program"
done < <(grep -rnIE "$program_names" "$tree/core" | LC_ALL=C sort)

if ((violations)); then
    echo "check-layers: $violations violation(s); the layer orders are in the README.md of core/, browser/," \
        "manager/, forensics/ and shared/" >&2
    exit 1
fi
echo "check-layers: core/, browser/, manager/, forensics/ and shared/ keep their layers"
