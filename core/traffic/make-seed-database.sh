#!/bin/sh
# Makes the empty traffic database that new acquisitions copy: $1 is its path.
# Forced writes are off: the engine hands pages to the file system without
# syncing them, at a commit too, and in no set order. The body store syncs the
# file (fdatasync) once after each commit and reports the commit only then, so
# what it reported survives a process crash or a power loss. A power loss or an
# operating-system crash between two syncs can leave pages that `gfix -v -full`
# must check (the next open does after an unclean end).
set -e
target="$1"
rm -f "$target" "$target.new"
echo "CREATE DATABASE '$target.new' USER 'SYSDBA' PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8;" | isql-fb -q -bail
gfix -user SYSDBA -write async "$target.new"
mv "$target.new" "$target"
chmod 0644 "$target"
