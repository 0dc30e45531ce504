# The settings a first run of `scripts/dovizero run` finds, made by point_registry_at_sample
# BUILD_FOLDER. Sourced by scripts/dovizero, and by the test that checks that the program
# reads what is set here.

# The sample device database is used only when no device database is installed:
# a folder named under the current or the older key is never touched.
point_registry_at_sample() {
  local build=$1
  local reg="$build/bin/dovizero-registry"
  local key='SOFTWARE\Talvorin Electronics Inc.\Device Database'
  local older='SOFTWARE\Talvorin Electronics Inc.\Talvorin Database'
  if ! "$reg" get "$key" TalvorinDBPath >/dev/null 2>&1 &&
     ! "$reg" get "$older" TalvorinDBPath >/dev/null 2>&1; then
    "$reg" set "$key" TalvorinDBPath "$build/sample/Database"
    "$reg" set "$key" Version "$(cat "$build/sample/Database/version.txt")"
    echo "Device database: bundled sample in $build/sample/Database"
  fi
  # A first run opens and saves layouts beside the bundled sample layout, under the
  # key the program reads the last-used folder from.
  local paths='SOFTWARE\Talvorin Electronics inc.\Talvorin Dovizero\Paths'
  if ! "$reg" get "$paths" LastUsedPath >/dev/null 2>&1; then
    "$reg" set "$paths" LastUsedPath "$build/sample/Projects/"
  fi
}
