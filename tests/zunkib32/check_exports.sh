#!/bin/sh
# Fails unless the library defines both exports and needs the display-type call from
# outside.
symbols=$(nm -D "$1") || exit 1
status=0
for export in zunkGetColor zunkGetFont; do
  echo "$symbols" | grep -Eq " T $export\$" || { echo "missing export: $export"; status=1; }
done
for imported in pnlGetCurrentDisplayType pnlGetCurrentPanelType; do
  echo "$symbols" | grep -Eq " U $imported\$" || { echo "not taken from the panel-definition library: $imported"; status=1; }
done
exit $status
