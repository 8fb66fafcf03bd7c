#!/usr/bin/env bash
# Tests what an application developer gets: installs the built tree (default:
# build) into a temporary prefix and, separately, as the Debian package made
# by cpack, and against each one builds and runs, headless, the example
# application of examples/ and the samples of the guide in docs/. Checks that
# the installed headers stand alone and that every code sample of the guide is
# taken from code compiled here. The Debian part needs root or sudo; without
# them it is skipped with a message. What the example printed and showed is
# kept in <build>/package-test/<prefix|deb>/.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
build=$(realpath "${1:-build}")
jobs=${JOBS:-$(nproc)}
work=$(mktemp -d)
installed_deb=
cleanup() {
  [ -z "$installed_deb" ] || "${as_root[@]}" apt-get purge -y -q zelkova >/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=offscreen
# No scheduler answers on this socket: the built-in PDF printer takes the
# jobs, into the folder each run names.
export CUPS_SERVER=$work/no-scheduler.sock
unset ZELKOVA_PRINTERS ZELKOVA_FONTS_DIR

fail() {
  echo "test-package: $*" >&2
  exit 1
}

echo "== code samples of the guide"
cmake -DDOCS="$source/docs" -DSOURCES="$source/examples" -P scripts/check-doc-samples.cmake

# run_example NAME FONTS_DIR CMAKE_ARGS...: builds examples/ in
# $build/package-test/NAME against the package the cmake arguments find, runs it twice and checks that
# the library took its font aliases from FONTS_DIR.
run_example() {
  local name=$1 fonts=$2
  shift 2
  local dir=$build/package-test/$name
  rm -rf "$dir"
  echo "== example against $name"
  cmake -S examples -B "$dir/build" -G Ninja "$@" >/dev/null
  cmake --build "$dir/build" -j "$jobs"
  local settings=$dir/printer-settings.txt
  export ZELKOVA_PDF_DIR=$dir/pdf TMPDIR=$dir
  "$dir/build/zelkova_example" "$settings" | tee "$dir/first.log"
  grep -q "^no printer settings in $settings" "$dir/first.log" || fail "first run found settings"
  grep -q "^font aliases: $fonts/" "$dir/first.log" || fail "font aliases not taken from $fonts"
  [ -s "$settings" ] || fail "no printer settings stored in $settings"
  local pdf=$ZELKOVA_PDF_DIR/Stock\ report.pdf
  [ "$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')" = 2 ] || fail "$pdf does not hold pages 2-3"
  pdftoppm -r 50 -png "$pdf" "$dir/printed"
  "$dir/build/zelkova_example" "$settings" >"$dir/second.log"
  grep -q "^restored printer settings from $settings" "$dir/second.log" ||
    fail "second run did not restore the printer settings"
  "$dir/build/zelkova_guide_samples"
  echo "printed: $pdf; pages as PNG: $dir/printed-*.png; window: $dir/zelkova-example/preview.png"
}

prefix=$work/prefix
echo "== install into $prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
[ ! -e "$prefix/include/zelkova/components/qvSetPrinterBlock.h" ] || fail "a private header is installed"
# The installed headers compile together, and a program links, with nothing
# but the pkg-config flags.
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
{
  while read -r header; do
    echo "#include \"${header#"$prefix/include/zelkova/"}\""
  done < <(find "$prefix/include/zelkova" -name '*.h')
  echo 'int main() { return Application() ? 0 : 1; }'
} | c++ -std=c++20 -x c++ $(pkg-config --cflags zelkova) - -o "$work/headers" \
  $(pkg-config --libs zelkova) -Wl,-rpath,"$prefix/lib" || fail "installed headers do not compile or link"
"$work/headers" || fail "a program linked through pkg-config does not run"
unset PKG_CONFIG_PATH
run_example prefix "$prefix/share/zelkova/fonts" -DCMAKE_PREFIX_PATH="$prefix"

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  echo "== Debian package skipped: installing it needs root or sudo"
  exit 0
fi
echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(echo "$work"/deb/zelkova_*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *qt6-base-dev* && $depends == *libcups2* ]] || fail "$deb lacks its dependencies"
installed_deb=yes
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
run_example deb "/usr/share/zelkova/fonts"
