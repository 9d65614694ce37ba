# Sourced by the scripts that start the browser, or a program that hosts its web
# engine: export_browser_memory_tunable <source tree> puts the C library's
# huge-page tunable into the environment, as core/library/SessionVariables.h
# spells it (name and value), keeping tunables already set.
export_browser_memory_tunable() {
  local header="$1/core/library/SessionVariables.h"
  local name value current
  name=$(sed -n 's/.*MemoryTunables\[\] = "\([^"]*\)".*/\1/p' "$header")
  value=$(sed -n 's/.*HugePageTunable\[\] = "\([^"]*\)".*/\1/p' "$header")
  if [ -z "$name" ] || [ -z "$value" ]; then
    echo "no memory tunable named in $header" >&2
    return 1
  fi
  current=${!name:-}
  case ":$current:" in
    *":${value%%=*}="*) ;;
    *) export "$name=${current:+$current:}$value" ;;
  esac
}
