#!/usr/bin/env bash
# The Boost headers that Lucene++ was built with. Debian's Lucene++ is built
# against the Boost of its own dependencies (1.74 on Debian 12), whose headers
# package conflicts with the newer one the project uses; Boost's containers
# changed their layout in between (boost::unordered in 1.80), and Lucene++'s
# headers put them inline into every caller: a set made by the library and
# walked by code compiled against the newer headers crashes (measured). So the
# code that includes Lucene++'s headers compiles against these, extracted from
# the Debian package into a folder of their own.
#   lucene-boost.sh dir       prints the include folder (for CMake)
#   lucene-boost.sh install   extracts the headers when they are missing
set -euo pipefail

# The version of Boost's thread library that Lucene++ depends on: "1.74".
version=$(dpkg-query -W -f='${Depends}' liblucene++0v5 2>/dev/null |
    grep -o 'libboost-thread[0-9.]*\.0' | head -n 1 | sed -e 's/^libboost-thread//' -e 's/\.0$//')
if [ -z "$version" ]; then
    echo "lucene-boost: liblucene++0v5 is not installed" >&2
    exit 1
fi
include=/opt/quorvex/boost-$version/include

case "${1:-dir}" in
dir)
    echo "$include"
    ;;
install)
    if [ -f "$include/boost/version.hpp" ]; then
        exit 0
    fi
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    chmod 755 "$work"
    package=libboost$version-dev
    echo "lucene-boost: extracting the headers of $package into $include"
    if ! (cd "$work" && apt-get download -qq "$package" 2>/dev/null); then
        $SUDO apt-get update -qq
        (cd "$work" && apt-get download -qq "$package")
    fi
    dpkg-deb -x "$work"/"$package"_*.deb "$work/tree"
    $SUDO mkdir -p "$(dirname "$include")"
    $SUDO rm -rf "$include.new"
    $SUDO cp -a "$work/tree/usr/include" "$include.new"
    $SUDO mv "$include.new" "$include"
    ;;
*)
    echo "usage: lucene-boost.sh dir|install" >&2
    exit 2
    ;;
esac
