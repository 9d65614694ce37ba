# Sourced by the cost scripts: sets "dir" to an empty build folder, the one
# named by the first argument (emptied) or a temporary one removed on exit.
#   cold_build_folder "<folder or empty>" <name of a temporary folder>
cold_build_folder() {
  dir=$1
  if [ -z "$dir" ]; then
    dir=$(mktemp -d "/tmp/$2.XXXXXX")
    trap 'rm -rf "$dir"' EXIT
    # Enterable by others, as a build folder is: a test runs programs of the
    # build as another user.
    chmod 755 "$dir"
  else
    rm -rf "$dir"
  fi
  mkdir -p "$dir"
}
