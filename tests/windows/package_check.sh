#!/usr/bin/env bash
# The Windows zip holds a windowed (GUI-subsystem) zelvo.exe, its console twin, every DLL they
# import that Windows does not provide, the data folder, the licence and the README.
set -euo pipefail
build=$1
zip=$(ls "$build"/zelvo-*-windows-x86_64.zip 2>/dev/null | head -n 1)
[ -n "$zip" ] || { echo "skipped: no Windows zip in $build (scripts/windows.sh makes it)"; exit 77; }
command -v x86_64-w64-mingw32-objdump >/dev/null || { echo "skipped: no mingw-w64"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
top="$work/$(basename "$zip" .zip)"
status=0
for f in zelvo.exe zelvo-console.exe LICENSE.txt README.txt data/key.txt data/title.png data/title.mid data/shoot.wav; do
  [ -f "$top/$f" ] || { echo "missing from the zip: $f"; status=1; }
done
subsystem() { x86_64-w64-mingw32-objdump -p "$1" | awk '/^Subsystem/ {print $2}'; }
[ "$(subsystem "$top/zelvo.exe")" = 00000002 ] || { echo "zelvo.exe is not a GUI program"; status=1; }
[ "$(subsystem "$top/zelvo-console.exe")" = 00000003 ] || { echo "zelvo-console.exe is not a console program"; status=1; }
# Every imported DLL is in the zip or is part of Windows.
for exe in "$top"/*.exe "$top"/*.dll; do
  for dll in $(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ {print $3}'); do
    [ -f "$top/$dll" ] && continue
    case "${dll,,}" in
      kernel32.dll | user32.dll | gdi32.dll | winmm.dll | imm32.dll | ole32.dll | oleaut32.dll | \
        version.dll | setupapi.dll | shell32.dll | advapi32.dll | msvcrt.dll | api-ms-win-*) ;;
      *) echo "$(basename "$exe") needs $dll, which the zip lacks"; status=1 ;;
    esac
  done
done
exit $status
