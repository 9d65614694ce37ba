#!/bin/sh
# Makes the empty traffic database that new acquisitions copy: $1 is its path.
# Forced writes are off: the engine syncs a transaction's pages before its
# commit mark, and the body store syncs the file after each commit it reports.
set -e
target="$1"
rm -f "$target" "$target.new"
echo "CREATE DATABASE '$target.new' USER 'SYSDBA' PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8;" | isql-fb -q -bail
gfix -user SYSDBA -write async "$target.new"
mv "$target.new" "$target"
chmod 0644 "$target"
