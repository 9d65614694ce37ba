# Sourced by the scripts that start the case manager, the browser or a program
# that hosts the web engine. The names and values come from
# core/library/SessionVariables.h, where they are spelled once.

# engine_constant <source tree> <constant>: the text of that constant.
engine_constant() {
  sed -n "s/.*[^A-Za-z]$2\[\] = \"\([^\"]*\)\".*/\1/p" "$1/core/library/SessionVariables.h"
}

# export_browser_memory_tunable <source tree> puts the C library's huge-page
# tunable into the environment, keeping tunables already set.
export_browser_memory_tunable() {
  local name value current
  name=$(engine_constant "$1" MemoryTunables)
  value=$(engine_constant "$1" HugePageTunable)
  if [ -z "$name" ] || [ -z "$value" ]; then
    echo "no memory tunable named in $1/core/library/SessionVariables.h" >&2
    return 1
  fi
  current=${!name:-}
  case ":$current:" in
    *":${value%%=*}="*) ;;
    *) export "$name=${current:+$current:}$value" ;;
  esac
}

# disable_engine_sandbox_for_root <source tree>: as root, turns the web engine's
# sandbox off for the programs started from here (the engine refuses to run as
# root with it) and says so on standard error; for any other user the sandbox
# stays on.
disable_engine_sandbox_for_root() {
  local name
  name=$(engine_constant "$1" DisableSandbox)
  if [ -z "$name" ]; then
    echo "no sandbox switch named in $1/core/library/SessionVariables.h" >&2
    return 1
  fi
  if [ "$(id -u)" -eq 0 ]; then
    export "$name=1"
    echo "running as root: the web engine's sandbox is off ($name=1), as the engine cannot run sandboxed as root" >&2
  fi
}
