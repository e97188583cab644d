#!/usr/bin/env bash
# The MIME XML, installed into a private XDG_DATA_HOME, names each sample drawing's type by its
# extension in any letter case and, renamed without extension, by its signature; files that only
# look alike are not taken for a drawing.
#   file_types.sh MIME.xml SAMPLE_DIR...
set -u
for tool in update-mime-database gio; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
xml=$1
shift

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data/mime/packages" "$tmp/files"
cp "$xml" "$tmp/data/mime/packages/renvola.xml"
export XDG_DATA_HOME="$tmp/data"
update-mime-database "$tmp/data/mime" || exit 1

failures=0
expect() {  # FILE TYPE
  local got
  got=$(gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p')
  if [ "$got" = "$2" ]; then
    echo "ok   $2  $1"
  else
    echo "FAIL $1: expected $2, got '$got'"
    failures=$((failures + 1))
  fi
}

samples=0
for dir in "$@"; do
  for file in "$dir"/*.jww "$dir"/*.jws "$dir"/*.jwc "$dir"/*.jwk; do
    [ -f "$file" ] || continue
    samples=$((samples + 1))
    ext=${file##*.}
    base=$(basename "$file" ".$ext")
    type=application/x-$ext
    expect "$file" "$type"
    upper=$(echo "$base.$ext" | tr '[:lower:]' '[:upper:]')
    cp "$file" "$tmp/files/$upper"
    expect "$tmp/files/$upper" "$type"
    cp "$file" "$tmp/files/$base"
    expect "$tmp/files/$base" "$type"
  done
done
[ "$samples" -ge 4 ] || { echo "FAIL only $samples sample drawings found in $*"; exit 1; }

# Near misses: a signature cut short, and a signature that does not start the file.
printf 'JwwDat' >"$tmp/files/cut-signature"
printf ' JwsData.......' >"$tmp/files/late-signature"
for file in "$tmp/files/cut-signature" "$tmp/files/late-signature"; do
  got=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
  case "$got" in
    application/x-jw?) echo "FAIL $file taken for $got"; failures=$((failures + 1)) ;;
    *) echo "ok   $got  $file" ;;
  esac
done

[ "$failures" -eq 0 ]
