#!/bin/sh
# Fails unless the library exports exactly its three calls and needs the display-type call
# from outside.
symbols=$(nm -D "$1") || exit 1
status=0
exported=$(nm -D --defined-only -C "$1" | cut -d' ' -f3- | sed 's/@.*//' | sort) || exit 1
expected=$(printf '%s\n' zunkGetColor zunkGetFont 'zunkSetServices(ZunkibServices const&)' | sort)
if [ "$exported" != "$expected" ]; then
  echo "exported:"; echo "$exported"
  echo "expected:"; echo "$expected"
  status=1
fi
for imported in pnlGetCurrentDisplayType pnlGetCurrentPanelType; do
  echo "$symbols" | grep -Eq " U $imported\$" || { echo "not taken from the panel-definition library: $imported"; status=1; }
done
exit $status
