#!/bin/sh
# Makes the seed database that new acquisitions (their traffic) and new
# workspaces copy: $1 is its path, $2 the full-text plug-in's SQL script
# (ftsudr/sql/fts.sql), $3 the plug-in module (libftsudr.so).
#
# The seed holds the plug-in's tables and routines, FTS$LOG_BY_ID among them,
# so that a workspace made from it can be indexed and searched. The engine
# loads the module of a UDR routine when the routine is declared: the script
# runs in an engine root of its own whose UDR folder holds a copy of the
# module, laid out as the programs lay out theirs (core/firebird).
#
# Forced writes are off: the engine hands pages to the file system without
# syncing them, at a commit too, and in no set order. The body store syncs the
# file (fdatasync) once after each commit and reports the commit only then, so
# what it reported survives a process crash or a power loss. A power loss or an
# operating-system crash between two syncs can leave pages that `gfix -v -full`
# must check (the next open does after an unclean end).
set -eu
target="$1"
script="$2"
module="$3"

install=""
for candidate in /usr/lib/x86_64-linux-gnu/firebird/3.0 /usr/lib/firebird/3.0 /opt/firebird; do
  if [ -f "$candidate/plugins/libEngine12.so" ]; then
    install="$candidate"
    break
  fi
done
if [ -z "$install" ]; then
  echo "make-seed-database: no Firebird engine found" >&2
  exit 1
fi
for file in "$script" "$module"; do
  if [ ! -f "$file" ]; then
    echo "make-seed-database: $file is missing" >&2
    exit 1
  fi
done

# The engine compares a module's real path with the one it loaded: a root
# named without links.
root="$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/quorvex-seed-XXXXXX")")"
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/plugins/udr" "$root/intl" "$root/lock" "$root/tmp"
printf 'Providers = Engine12\nServerMode = Super\nUdfAccess = None\n' >"$root/firebird.conf"
printf 'Plugin = UDR {\n\tModule = $(dir_plugins)/udr_engine\n\tConfig = UDR_config\n}\n\nConfig = UDR_config {\n\tpath = $(root)/plugins/udr\n}\n' \
  >"$root/plugins.conf"
for entry in "$install"/plugins/*; do
  [ "$(basename "$entry")" = udr ] || ln -s "$entry" "$root/plugins/"
done
# Modules that the engine loads from the root are copies: it refuses a link.
cp "$module" "$root/plugins/udr/libftsudr.so"
cp -L "$install"/intl/* "$root/intl/"
[ ! -e "$install/firebird.msg" ] || ln -s "$install/firebird.msg" "$root/firebird.msg"

rm -f "$target" "$target.new"
output="$({
  echo "CREATE DATABASE '$target.new' USER 'SYSDBA' PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8;"
  cat "$script"
  echo "COMMIT;"
} | FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" FIREBIRD_TMP="$root/tmp" isql-fb -q -bail 2>&1)" || {
  echo "make-seed-database: the plug-in's script failed: $output" >&2
  rm -f "$target.new"
  exit 1
}
FIREBIRD="$root" FIREBIRD_LOCK="$root/lock" FIREBIRD_TMP="$root/tmp" gfix -user SYSDBA -write async "$target.new"
mv "$target.new" "$target"
chmod 0644 "$target"
