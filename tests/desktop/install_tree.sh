#!/usr/bin/env bash
# `cmake --install` into a staging root (DESTDIR) under a prefix other than /usr puts every file
# where the desktop looks for it, and the files agree: the desktop entry, the thumbnailer, the
# metainfo and the MIME XML name the same four types, each type has its icons, the entries run the
# installed programs, and the thumbnailer's command line makes a preview of each sample.
#   install_tree.sh BUILD_DIR APP_ID HAS_WINDOW_PROGRAM(0|1) SAMPLE_DIR
set -u
build=$1 app_id=$2 has_window_program=$3 samples=$4
prefix=/opt/renvola-test

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
DESTDIR="$tmp" cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL cmake --install"; exit 1; }
root=$tmp$prefix
[ -z "$(find "$tmp" -mindepth 1 -maxdepth 1 ! -name opt)" ] || { echo "FAIL files outside DESTDIR$prefix"; find "$tmp" -maxdepth 2; exit 1; }

failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
need_file() { [ -f "$root/$1" ] || fail "missing $1"; }

programs=(renvola-cli)
[ "$has_window_program" = 1 ] && programs+=(renvola)
for p in "${programs[@]}"; do
  [ -x "$root/bin/$p" ] || fail "missing program bin/$p"
done

desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
mime=share/mime/packages/renvola.xml
thumbnailer=share/thumbnailers/renvola.thumbnailer
for f in "$mime" "$thumbnailer" share/man/man1/renvola-cli.1.gz share/bash-completion/completions/renvola-cli \
  share/doc/renvola/examples/layer-rules.csv; do
  need_file "$f"
done
if [ "$has_window_program" = 1 ]; then need_file share/man/man1/renvola.1.gz; fi
# The desktop entry and the metainfo describe the window program: installed with it only.
for f in "$desktop" "$metainfo"; do
  if [ "$has_window_program" = 1 ]; then
    need_file "$f"
  elif [ -e "$root/$f" ]; then
    fail "$f installed without the window program"
  fi
done
[ "$failures" -eq 0 ] || exit 1

key() { sed -n "s/^$1=//p" "$2"; }
sorted_list() { tr ';' '\n' | sed '/^$/d' | sort; }
types=$(grep -o '<mime-type type="[^"]*"' "$root/$mime" | sed 's/.*type="//; s/"$//' | sort)
[ "$(echo "$types" | wc -l)" -eq 4 ] || fail "the MIME XML declares $(echo "$types" | wc -l) types, not 4"
[ "$(key MimeType "$root/$thumbnailer" | sorted_list)" = "$types" ] || fail "thumbnailer MimeType differs from the MIME XML"
[ "$(key Exec "$root/$thumbnailer")" = "renvola-cli thumbnail --size %s %i %o" ] || fail "thumbnailer Exec"

icons=""
for t in $types; do icons="$icons mimetypes/${t/\//-}"; done
if [ "$has_window_program" = 1 ]; then
  [ "$(key MimeType "$root/$desktop" | sorted_list)" = "$types" ] || fail "desktop entry MimeType differs from the MIME XML"
  [ "$(sed -n 's/.*<mediatype>\(.*\)<\/mediatype>.*/\1/p' "$root/$metainfo" | sort)" = "$types" ] ||
    fail "metainfo mediatypes differ from the MIME XML"
  [ "$(key Exec "$root/$desktop")" = "renvola %f" ] || fail "desktop entry Exec"
  icons="$icons apps/$(key Icon "$root/$desktop")"
fi

png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for icon in $icons; do
  need_file "share/icons/hicolor/scalable/$icon.svg"
  for size in 16 22 24 32 48 64 128 256; do
    png=share/icons/hicolor/${size}x$size/$icon.png
    if [ -f "$root/$png" ]; then
      [ "$(png_size "$root/$png")" = "${size}x$size" ] || fail "$png is $(png_size "$root/$png")"
    else
      fail "missing $png"
    fi
  done
done

# The file manager's call: %s the size, %i the input, %o the output, the program found on PATH.
exec_line=$(key Exec "$root/$thumbnailer")
for drawing in "$samples"/*.jw[wsck]; do
  preview=$tmp/preview.png
  rm -f "$preview"
  command=${exec_line//%s/128}
  command=${command//%i/$drawing}
  command=${command//%o/$preview}
  # shellcheck disable=SC2086  # the entry's words, as the file manager splits them
  PATH="$root/bin:$PATH" $command || fail "thumbnailer exit status $? for $drawing"
  [ -f "$preview" ] && [ "$(png_size "$preview")" = 128x128 ] || fail "thumbnailer made no 128x128 preview of $drawing"
done

[ "$failures" -eq 0 ] && echo "ok   installed tree under DESTDIR$prefix"
[ "$failures" -eq 0 ]
