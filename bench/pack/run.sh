#!/usr/bin/env bash
# Start-up and idle costs of one pack, side by side with the floor program
# (bench/pack/minimal_window.cpp), on an Xvfb of its own. Run by hand:
#   bench/pack/run.sh [pack number, default 5] [start-up runs, default 21]
# Environment: BRELMO_BUILD_DIR (default build/), BRELMO_CPU_SECONDS (default 20).
set -euo pipefail

number=${1:-5}
runs=${2:-21}
cpu_seconds=${BRELMO_CPU_SECONDS:-20}
if ! [[ $number =~ ^[0-9]+$ ]] || ((10#$number < 1 || 10#$number > 22)) || ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [pack number 1-22] [runs]" >&2
  exit 2
fi
nn=$(printf '%02d' "$((10#$number))")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BRELMO_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELMO_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" \
  --target "Brelmo$nn" brelmo_sample_db brelmo_minimal_window brelmo_minimal_window_idle_thread \
  brelmo_first_frame_exit >/dev/null

pack="$build/pack/Brelmo$nn"
minimal=$(find "$build/bench/pack" -type f -name brelmo_minimal_window -print -quit)
threaded=$(find "$build/bench/pack" -type f -name brelmo_minimal_window_idle_thread -print -quit)
shim=$(find "$build/bench/pack" -type f -name '*brelmo_first_frame_exit.so' -print -quit)
sample_db=$(find "$build" -type f -name brelmo_sample_db -perm -u+x -print -quit)
for f in "$pack" "$minimal" "$threaded" "$shim" "$sample_db"; do
  [[ -n $f && -e $f ]] || { echo "run.sh: a benchmark program was not built" >&2; exit 1; }
done

work=$(mktemp -d)
game="$work/game"
mkdir -p "$game"
"$sample_db" "$game/qelmar7.zdb" >/dev/null

xvfb_pid='' program_pid=''
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "run.sh: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
# Both programs open a sound device that plays into nothing, as on a machine with a card.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
xdotool mousemove 1010 750

# Microseconds from start to the first frame on a shown window (the shim
# notes the frame's time and ends the process there).
first_frame_us() {
  local start frame
  rm -f "$work/frame"
  start=$(date +%s%N)
  if ! (cd "$game" && BRELMO_FIRST_FRAME_TIME="$work/frame" LD_PRELOAD="$shim" timeout 10 "$1" >/dev/null 2>&1) ||
    ! read -r frame <"$work/frame"; then
    echo "run.sh: $1 showed no frame within 10 s" >&2
    return 1
  fi
  echo $(((frame - start) / 1000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "Start-up: $runs runs of each, in turn, on $DISPLAY ..." >&2
programs=("$minimal" "$threaded" "$pack")
for p in "${programs[@]}"; do first_frame_us "$p" >/dev/null; done   # warm the caches
declare -A times=()
for ((i = 0; i < runs; i++)); do
  for ((k = 0; k < 3; k++)); do   # each run starts with the next program
    p=${programs[$(((i + k) % 3))]}
    times[$p]+="$(first_frame_us "$p") "
  done
done
start_median() { printf '%s\n' ${times[$1]} | median; }
pack_start=$(start_median "$pack")
minimal_start=$(start_median "$minimal")
threaded_start=$(start_median "$threaded")

# utime + stime of a process, in clock ticks (fields 14 and 15; the name may hold spaces).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
ticks_per_second=$(getconf CLK_TCK)

# Percent of one core that `program` uses over $cpu_seconds once its window is up;
# with "drop" the package is first dragged onto the circle, so the capsule turns.
# Also prints its peak resident memory in MiB.
cpu_percent() {
  local program=$1 mode=${2:-} window t0 t1 s0 s1 peak
  (cd "$game" && exec "$program" >/dev/null 2>&1) &
  program_pid=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1 || true)
  [[ -n $window ]] || { echo "run.sh: $program showed no window" >&2; return 1; }
  if [[ $mode == drop ]]; then
    xdotool mousemove --window "$window" 89 188; sleep 0.2
    xdotool mousedown 1; sleep 0.2
    xdotool mousemove --window "$window" 89 130; sleep 0.2
    xdotool mousemove --window "$window" 89 73; sleep 0.2
    xdotool mouseup 1
    xdotool mousemove 1010 750
  fi
  sleep 1
  t0=$(cpu_ticks "$program_pid") s0=$(date +%s%N)
  sleep "$cpu_seconds"
  t1=$(cpu_ticks "$program_pid") s1=$(date +%s%N)
  peak=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$program_pid/status")
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=''
  awk -v t="$((t1 - t0))" -v hz="$ticks_per_second" -v ns="$((s1 - s0))" -v peak="$peak" \
    'BEGIN { printf "%.2f %s\n", 100 * (t / hz) / (ns / 1e9), peak }'
}

echo "CPU: ${cpu_seconds} s waiting, each program, then ${cpu_seconds} s with the capsule turning ..." >&2
read -r pack_idle pack_peak < <(cpu_percent "$pack")
read -r minimal_idle minimal_peak < <(cpu_percent "$minimal")
read -r pack_turning _ < <(cpu_percent "$pack" drop)

verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit) ? "yes" : "NO" }'; }
ratio=$(awk -v a="$pack_start" -v b="$minimal_start" 'BEGIN { printf "%.2f", a / b }')

echo
echo "Brelmo$nn against the floor (a minimal SDL2 window), Xvfb, SDL_AUDIODRIVER=dummy"
printf '%-34s %12s %12s %10s %8s %6s\n' "measure" "Brelmo$nn" "floor" "ratio" "target" "met"
printf '%-34s %12.1f %12.1f %10s %8s %6s\n' "first frame, median of $runs (ms)" \
  "$(awk -v v="$pack_start" 'BEGIN { print v / 1000 }')" "$(awk -v v="$minimal_start" 'BEGIN { print v / 1000 }')" \
  "${ratio}x" "<=1.2x" "$(verdict "$ratio" 1.2)"
printf '%-34s %12s %12.1f %10s %8s %6s\n' "floor with an idle thread (ms)" "-" \
  "$(awk -v v="$threaded_start" 'BEGIN { print v / 1000 }')" \
  "$(awk -v a="$threaded_start" -v b="$minimal_start" 'BEGIN { printf "%.2fx", a / b }')" "-" "-"
printf '%-34s %12s %12s %10s %8s %6s\n' "CPU waiting for the player (%)" "$pack_idle" "$minimal_idle" "-" "<0.5" \
  "$(verdict "$pack_idle" 0.499)"
printf '%-34s %12s %12s %10s %8s %6s\n' "CPU while the capsule turns (%)" "$pack_turning" "-" "-" "<1" \
  "$(verdict "$pack_turning" 0.999)"
printf '%-34s %12s %12s %10s %8s %6s\n' "peak memory, waiting (MiB)" "$pack_peak" "$minimal_peak" \
  "$(awk -v a="$pack_peak" -v b="$minimal_peak" 'BEGIN { printf "%.2fx", a / b }')" "-" "-"
