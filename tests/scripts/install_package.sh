#!/usr/bin/env bash
# The game as a player gets it. Installs a release build into a scratch prefix, runs the
# desktop entry and the metainfo through their validators, starts the installed game
# headless from an unrelated folder until it reaches the main menu on the installed data;
# then builds the Debian package with CPack, checks its fields, dependencies and files,
# unpacks it into a throw-away root and starts that game the same way.
# Usage: tests/scripts/install_package.sh BUILD_DIR   (configured, built, content baked)
set -euo pipefail

build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
cache="$build/CMakeCache.txt"
id=$(sed -n 's/^AVALORN_APP_ID:[A-Z]*=//p' "$cache")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$cache")
[[ -n "$id" && -n "$version" ]] || { echo "install test: $cache names no app id or version" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/elsewhere"

fail() {
  echo "install test: FAILED: $*" >&2
  exit 1
}
step() { printf 'install test: %-58s %4d s\n' "$1" "$SECONDS"; }
need() {
  for f in "$@"; do [[ -e "$f" ]] || fail "missing ${f#"$tmp"/}"; done
}

# The game's run from an unrelated folder must say where its data came from, and get
# from the splash and the loading screen to the main menu.
reaches_main_menu() {
  local root=$1 log=$2 user
  user=$(mktemp -d "$tmp/user-XXXXXX")
  (cd "$tmp/elsewhere" && "$root/bin/avalorn" --headless --frames 2000 --user-dir "$user") \
    > "$log" 2>&1 ||
    { cat "$log"; fail "$root/bin/avalorn stopped with an error"; }
  grep -qxF "Data folder: $root/share/avalorn/" "$log" ||
    { grep -i "data folder" "$log"; fail "$root/bin/avalorn did not read its installed data"; }
  grep -q "Changing to: MainMenu" "$log" || { tail -20 "$log"; fail "$root/bin/avalorn never reached the main menu"; }
  if grep -iE "missing|not found|cannot|failed" "$log"; then fail "$root/bin/avalorn reported missing data"; fi
}

# --- cmake --install ---------------------------------------------------------------------------
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" > "$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log"; fail "cmake --install"; }
share="$prefix/share"
need "$prefix/bin/avalorn" "$share/avalorn/Local.txt" "$share/avalorn/gfx/font.ttf" \
  "$share/applications/$id.desktop" "$share/metainfo/$id.metainfo.xml" \
  "$share/man/man6/avalorn.6.gz" "$share/icons/hicolor/scalable/apps/$id.svg" \
  "$share/doc/avalorn/licences/fonts-cardo/copyright" \
  "$share/doc/avalorn/licences/fonts-open-sans/copyright" \
  "$share/doc/avalorn/licences/fluid-soundfont-gm/copyright"
for size in 16 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  need "$png"
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size"
done
for gone in .baked desktop data/levels/samples; do
  [[ ! -e "$share/avalorn/$gone" ]] || fail "the data holds $gone, which the game does not read"
done
step "installed ($(du -sh "$prefix" | cut -f1))"

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
# The tree as a whole: the metainfo's launchable desktop entry and its icon are there.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
  "$share/man/man6/avalorn.6.gz" 2>&1 > /dev/null | (! grep .) || fail "the manual page has roff warnings"
step "desktop entry, metainfo and manual page valid"

[[ "$("$prefix/bin/avalorn" --version)" == "avalorn $version" ]] ||
  fail "--version says '$("$prefix/bin/avalorn" --version)', the build is $version"
reaches_main_menu "$prefix" "$tmp/installed.log"
step "the installed game reaches the main menu"

# --- cpack -G DEB -----------------------------------------------------------------------------
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb") > "$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack -G DEB"; }
debs=("$tmp"/deb/avalorn_"$version"_*.deb)
deb=${debs[0]}
need "$deb"
step "built $(basename "$deb") ($(du -h "$deb" | cut -f1))"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == avalorn ]] || fail "Package is '$(field Package)'"
[[ "$(field Version)" == "$version" ]] || fail "Version is '$(field Version)'"
[[ "$(field Section)" == games ]] || fail "Section is '$(field Section)'"
depends=$(field Depends)
# The libraries the program links, as dpkg-shlibdeps names Debian's run-time packages
# (with their least versions), and the GL libraries SDL opens by name.
for lib in libc6 libsdl2 libopenal libpng libjpeg libfreetype libvorbisfile libzip; do
  grep -qE "(^|, )${lib}[^,]* \(>= " <<< "$depends" || fail "Depends names no $lib: $depends"
done
for lib in libgl1 libegl1; do
  grep -qE "(^|, )$lib(,|$| )" <<< "$depends" || fail "Depends names no $lib: $depends"
done
dpkg-deb -c "$deb" | awk '{print $NF}' > "$tmp/contents.txt"
for f in ./usr/bin/avalorn ./usr/share/avalorn/Local.txt "./usr/share/applications/$id.desktop" \
  "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/256x256/apps/$id.png" \
  ./usr/share/man/man6/avalorn.6.gz ./usr/share/doc/avalorn/licences/fonts-cardo/copyright; do
  grep -qxF "$f" "$tmp/contents.txt" || fail "the package holds no $f"
done
dpkg -x "$deb" "$tmp/root"
if file -b "$tmp/root/usr/bin/avalorn" | grep -q "not stripped"; then
  fail "the packaged program keeps its debugging symbols"
fi
reaches_main_menu "$tmp/root/usr" "$tmp/packaged.log"
step "the package's fields, files and game are right"
echo "install test: Depends: $depends"
