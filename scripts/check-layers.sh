#!/usr/bin/env bash
# Checks which folders of the tree may include which:
#  - a folder of core/ includes only itself and the folders listed before it in
#    the layer list of core/README.md, and every folder of core/ is listed there;
#  - nothing under core/ includes or links a QML, Quick, Widgets or WebEngine
#    part of Qt, holds QML or view files, or names a program;
#  - forensics/ includes only core/ and itself; shared/ includes no program folder.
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

# --- The layer order: the numbered list under "## Layers" in core/README.md. ---
declare -A rank=()
position=0
in_list=0
while IFS= read -r text; do
    if [[ $text =~ ^##[[:space:]] ]]; then
        [[ $text =~ ^##[[:space:]]+Layers ]] && in_list=1 || in_list=0
        continue
    fi
    if ((in_list)) && [[ $text =~ ^[0-9]+\.[[:space:]]+\`([a-z0-9_]+)\` ]]; then
        position=$((position + 1))
        rank[${BASH_REMATCH[1]}]=$position
    fi
done <"$tree/core/README.md"
if ((position == 0)); then
    echo "check-layers: core/README.md has no numbered list under \"## Layers\"" >&2
    exit 2
fi

for folder in "$tree"/core/*/; do
    folder=${folder%/}
    area=${folder##*/}
    [[ -n ${rank[$area]:-} ]] || report "core/$area: folder missing from the layer list in core/README.md"
done
for area in "${!rank[@]}"; do
    [[ -d $tree/core/$area ]] || report "core/README.md: lists $area, which is no folder of core/"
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

# Prints one line per include of the files (#include and Q_MOC_INCLUDE) that
# breaks the rules of its top folder: "core" for the layers and Qt modules of
# core/, or the allowed top folders of another folder. One awk pass: a shell loop
# over thousands of includes took most of the check's time.
#   include_violations <core | the allowed top folders> <file>...
include_violations() {
    local rule=$1
    shift
    local ranks="" name
    for name in "${!rank[@]}"; do
        ranks+="$name=${rank[$name]} "
    done
    local headers=""
    for name in "${!banned_header[@]}"; do
        headers+="$name=${banned_header[$name]} "
    done
    awk -v tree="$tree" -v rule="$rule" -v ranks="$ranks" -v headers="$headers" \
        -v banned_modules="$banned_modules" -v banned_names="$banned_names" '
    BEGIN {
        n = split(ranks, parts, " ")
        for (i = 1; i <= n; i++) { split(parts[i], kv, "="); rank[kv[1]] = kv[2] + 0 }
        n = split(headers, parts, " ")
        for (i = 1; i <= n; i++) { split(parts[i], kv, "="); banned_header[kv[1]] = kv[2] }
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
        if (rule != "core") {
            if (substr(target, 1, 1) != "\"" || index(name, "/") == 0)
                next
            if (index("/" name "/", "/../"))
                print where ": includes \"" name "\"; include from the top of the tree"
            else if (index(" " rule " ", " " substr(name, 1, index(name, "/") - 1) " ") == 0)
                print where ": includes \"" name "\"; " top_of(relative) "/ includes only from: " rule
            next
        }
        area = ""
        if (split(relative, pieces, "/") >= 3)
            area = pieces[2]
        if (substr(target, 1, 1) == "<") {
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
        if (substr(name, 1, 5) != "core/") {
            print where ": includes \"" name "\" from outside core/"
            next
        }
        target_area = substr(name, 6)
        sub(/\/.*/, "", target_area)
        if (!(target_area in rank))
            print where ": includes \"" name "\" of core/" target_area ", which the layer list does not name"
        else if (area != "" && (area in rank) && rank[target_area] > rank[area])
            print where ": includes \"" name "\": " target_area " is a layer above " area
    }
    function top_of(path) { return substr(path, 1, index(path, "/") - 1) }
    ' "$@"
}

sources_under() {
    find "$tree/$1" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.c' \) |
        LC_ALL=C sort
}

# --- core/ ---
mapfile -t core_sources < <(sources_under core)
if ((${#core_sources[@]})); then
    while IFS= read -r hit; do
        report "$hit"
    done < <(include_violations core "${core_sources[@]}")
fi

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

# --- forensics/ and shared/ ---
check_outside_core() {
    local top=$1 allowed=$2
    [[ -d $tree/$top ]] || return 0
    local -a files
    mapfile -t files < <(sources_under "$top")
    ((${#files[@]})) || return 0
    while IFS= read -r hit; do
        report "$hit"
    done < <(include_violations "$allowed" "${files[@]}")
}
check_outside_core forensics 'core forensics'
check_outside_core shared 'core forensics shared'

if ((violations)); then
    echo "check-layers: $violations violation(s); the layer order is in core/README.md" >&2
    exit 1
fi
echo "check-layers: core/, forensics/ and shared/ keep their layers"
