#!/bin/sh
# Makes the empty traffic database that new acquisitions copy: $1 is its path.
set -e
target="$1"
rm -f "$target" "$target.new"
echo "CREATE DATABASE '$target.new' USER 'SYSDBA' PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8;" | isql-fb -q -bail
mv "$target.new" "$target"
chmod 0644 "$target"
