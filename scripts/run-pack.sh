#!/usr/bin/env bash
# Builds one pack (default nº 5) and runs it in a fresh demo game folder,
# demo/packNN, with a new sample qelmar7.zdb. With a display it simply opens
# there; without one it plays the main road on Xvfb with xdotool, saves
# screenshots beside the database and shows the record the item edits.
#   usage: scripts/run-pack.sh [1-22]
set -euo pipefail

number=${1:-5}
if ! [[ $number =~ ^[0-9]+$ ]] || ((10#$number < 1 || 10#$number > 22)); then
  echo "usage: $0 [pack number, 1 to 22]" >&2
  exit 2
fi
nn=$(printf '%02d' "$((10#$number))")

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
demo="$root/demo/pack$nn"

# The record each pack's item edits: table, index and key.
declare -A item=(
  [01]='Contratados|IndProf|Eng. Naval' [02]='Contratados|IndProf|Piloto' [03]='Nave|IndPesquisa|CPU1'
  [04]='Nave|IndPesquisa|SV1' [05]='Contratados|IndProf|Cientista' [06]='Nave|IndPesquisa|CPU2'
  [07]='Nave|IndPesquisa|SV2' [08]='Contratados|IndProf|Medicina' [09]='Nave|IndPesquisa|CPU3'
  [10]='Nave|IndPesquisa|IA' [11]='Contratados|IndProf|Eng. Sistemas' [12]='Nave|IndPesquisa|SRM'
  [13]='NaveStocks|IndStock|RAgua' [14]='Contratados|IndProf|Eng. Naval' [15]='Nave|IndPesquisa|SV3'
  [16]='Nave|IndPesquisa|PS' [17]='Nave|IndPesquisa|ModTreino' [18]='Nave|IndPesquisa|ModMedicina'
  [19]='Contratados|IndProf|Medicina' [20]='Nave|IndPesquisa|ModRecriativo' [21]='Nave|IndPesquisa|Laboratorio'
  [22]='Contratados|IndProf|Co-Piloto'
)
IFS='|' read -r table index key <<<"${item[$nn]}"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELMO_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "Brelmo$nn" brelmo_sample_db

pack="$build/pack/Brelmo$nn"
sample_db=$(find "$build" -type f -name brelmo_sample_db -perm -u+x -print -quit)
[[ -x $pack ]] || { echo "run-pack: $pack was not built" >&2; exit 1; }
[[ -n $sample_db ]] || { echo "run-pack: brelmo_sample_db was not built" >&2; exit 1; }

rm -rf "$demo"
mkdir -p "$demo"
"$sample_db" "$demo/qelmar7.zdb"
echo "run-pack: game folder $demo"

if [[ -n ${DISPLAY:-} ]] && timeout 5 xdpyinfo >/dev/null 2>&1; then
  cd "$demo"
  exec "$pack"
fi

# No display: the main road on a server of our own.
sql_quote() { printf "'%s'" "${1//\'/\'\'}"; }
ident_quote() { printf '"%s"' "${1//\"/\"\"}"; }
show_record() {
  local column collation
  column=$(sqlite3 -readonly "$demo/qelmar7.zdb" \
    "SELECT name FROM pragma_index_xinfo($(sql_quote "$index")) WHERE key = 1 AND cid >= 0 ORDER BY seqno LIMIT 1")
  collation=$(sqlite3 -readonly "$demo/qelmar7.zdb" \
    "SELECT coll FROM pragma_index_xinfo($(sql_quote "$index")) WHERE key = 1 AND cid >= 0 ORDER BY seqno LIMIT 1")
  if [[ -z $column ]]; then
    echo "  (the database has no index $index)"
    return
  fi
  sqlite3 -readonly -header -column "$demo/qelmar7.zdb" \
    ".parameter set @key \"$(sql_quote "$key")\"" \
    "SELECT * FROM $(ident_quote "$table") WHERE $(ident_quote "$column") = @key COLLATE $collation" |
    sed 's/^/  /'
}

xvfb_pid='' pack_pid=''
cleanup() {
  [[ -n $pack_pid ]] && kill "$pack_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# -displayfd: Xvfb takes the first free display itself and writes its number when ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$demo/xvfb.display" 2>"$demo/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $demo/xvfb.display ]] && break
  sleep 0.1
done
[[ -s $demo/xvfb.display ]] || { echo "run-pack: Xvfb did not start, see $demo/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$demo/xvfb.display")"
rm -f "$demo/xvfb.display"
echo "run-pack: no usable display; playing the main road on Xvfb $DISPLAY"

xdotool mousemove 1010 750
(cd "$demo" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$demo/sound.raw" exec "$pack") \
  >"$demo/pack.log" 2>&1 &
pack_pid=$!

echo "Record before ($table, $index = \"$key\"):"
show_record || echo "  (the record could not be read)"

window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pack_pid" 2>/dev/null | head -n 1 || true)
if [[ -z $window ]]; then
  echo "run-pack: Brelmo$nn showed no window; its output:" >&2
  cat "$demo/pack.log" >&2
  exit 1
fi

shots=()
screenshot() {
  local file="$demo/$1.png"
  if timeout 10 sh -c 'xwd -id "$1" -silent | /usr/bin/convert xwd:- "png:$2"' sh "$window" "$file"; then
    shots+=("$file")
  else
    echo "  (screenshot $1 failed)"
  fi
}
# Client places: the package 89,188; the circle's centre 89,73; ACTIVAR 384,190; SAIR 440,326.
step() { xdotool "$@" || echo "  (xdotool $* failed)"; sleep 0.4; }

sleep 0.5
screenshot 1-start
echo "Dragging the package onto the circle..."
step mousemove --window "$window" 89 188
step mousedown 1
step mousemove --window "$window" 89 130
step mousemove --window "$window" 89 73
step mouseup 1
sleep 0.6
screenshot 2-revealed
echo "Clicking ACTIVAR..."
step mousemove --window "$window" 384 190
step click 1
sleep 0.6
screenshot 3-activated

echo "Record after:"
show_record || echo "  (the record could not be read)"

echo "Clicking SAIR..."
step mousemove --window "$window" 440 326
xdotool click 1 || true
for _ in $(seq 50); do
  kill -0 "$pack_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pack_pid" 2>/dev/null; then
  echo "Brelmo$nn was still running 5 s after SAIR; ending it"
else
  status=0
  wait "$pack_pid" || status=$?
  pack_pid=''
  echo "Brelmo$nn ended with status $status"
fi

echo "Screenshots:"
printf '  %s\n' "${shots[@]}"
