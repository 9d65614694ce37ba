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

# Prints "file:line:target" for each #include and Q_MOC_INCLUDE of the files.
includes_of() {
    awk '{
        if (match($0, /^[ \t]*#[ \t]*include[ \t]*[<"][^>"]+[>"]/) ||
            match($0, /Q_MOC_INCLUDE[ \t]*\([ \t]*[<"][^>"]+[>"]/)) {
            found = substr($0, RSTART, RLENGTH)
            match(found, /[<"][^>"]+[>"]$/)
            print FILENAME ":" FNR ":" substr(found, RSTART, RLENGTH)
        }
    }' "$@"
}

sources_under() {
    find "$tree/$1" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.c' \) |
        LC_ALL=C sort
}

# --- core/ ---
mapfile -t core_sources < <(sources_under core)
if ((${#core_sources[@]})); then
    while IFS= read -r entry; do
        file=${entry%%:*}
        rest=${entry#*:}
        line=${rest%%:*}
        target=${rest#*:}
        relative=${file#"$tree"/}
        where="$relative:$line"
        area=""
        if [[ $relative == */*/* ]]; then
            area=${relative#*/}
            area=${area%%/*}
        fi
        name=${target:1:${#target}-2}
        if [[ $target == \<* ]]; then
            module=""
            [[ $name == */* ]] && module=${name%%/*}
            base=${name##*/}
            if [[ -n $module && $module =~ $banned_modules ]]; then
                report "$where: includes <$name> of $module, which core/ must not use"
            elif [[ -z $module && -n ${banned_header[$base]:-} ]]; then
                report "$where: includes <$name> of ${banned_header[$base]}, which core/ must not use"
            elif [[ $base =~ $banned_names ]]; then
                report "$where: includes <$name>, a QML, Quick, Widgets or WebEngine header"
            fi
            continue
        fi
        [[ $name == */* ]] || continue # generated headers beside the build
        if [[ /$name/ == */../* || /$name/ == */./* ]]; then
            report "$where: includes \"$name\"; include from the top of the tree"
            continue
        fi
        if [[ $name != core/* ]]; then
            report "$where: includes \"$name\" from outside core/"
            continue
        fi
        target_area=${name#*/}
        target_area=${target_area%%/*}
        if [[ -z ${rank[$target_area]:-} ]]; then
            report "$where: includes \"$name\" of core/$target_area, which the layer list does not name"
        elif [[ -n $area && -n ${rank[$area]:-} ]] && ((rank[$target_area] > rank[$area])); then
            report "$where: includes \"$name\": $target_area is a layer above $area"
        fi
    done < <(includes_of "${core_sources[@]}")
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
    while IFS= read -r entry; do
        file=${entry%%:*}
        rest=${entry#*:}
        line=${rest%%:*}
        target=${rest#*:}
        [[ $target == \"* ]] || continue
        name=${target:1:${#target}-2}
        [[ $name == */* ]] || continue
        if [[ /$name/ == */../* ]]; then
            report "${file#"$tree"/}:$line: includes \"$name\"; include from the top of the tree"
        elif [[ " $allowed " != *" ${name%%/*} "* ]]; then
            report "${file#"$tree"/}:$line: includes \"$name\"; $top/ includes only from: $allowed"
        fi
    done < <(includes_of "${files[@]}")
}
check_outside_core forensics 'core forensics'
check_outside_core shared 'core forensics shared'

if ((violations)); then
    echo "check-layers: $violations violation(s); the layer order is in core/README.md" >&2
    exit 1
fi
echo "check-layers: core/, forensics/ and shared/ keep their layers"
