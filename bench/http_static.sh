#!/usr/bin/env bash
# Static files from vorn-bridge and from nginx under the same load: the same three files
# (2 KiB html, 200 KiB js, 5 MiB wasm), a new connection per request, 64 connections, wrk.
# Prints requests per second and latency side by side.
#
#   scripts/install-deps --bench && bench/http_static.sh
#
# DURATION (default 10s), CONNECTIONS (64), THREADS (2) change the load.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
duration=${DURATION:-10s}
connections=${CONNECTIONS:-64}
threads=${THREADS:-2}

command -v nginx >/dev/null && command -v wrk >/dev/null ||
  { echo "nginx and wrk are needed: scripts/install-deps --bench" >&2; exit 1; }

cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
bridge="$root/build/release/vorn-bridge/vorn-bridge"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"  # nginx workers may run as another user

web="$work/web"
mkdir -p "$web"
# Text files of exactly 2 KiB and 200 KiB: base64 turns 3 bytes into 4 characters.
head -c $((2048 / 4 * 3)) /dev/urandom | base64 -w 0 >"$web/index.html"
head -c $((200 * 1024 / 4 * 3)) /dev/urandom | base64 -w 0 >"$web/app.js"
head -c $((5 * 1024 * 1024)) /dev/urandom >"$web/app.wasm"
chmod -R a+rX "$web"

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
wait_port() {
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.1
  done
  echo "nothing listens on port $1" >&2
  exit 1
}

ws_port=$(free_port)
bridge_port=$(free_port)
nginx_port=$(free_port)

(cd "$work" && exec "$bridge" --port "$ws_port" --http-port "$bridge_port" --web-dir web >bridge.log 2>&1) &
pids+=($!)
sed -e "s|@WORK@|$work|g" -e "s|@WEB@|$web|g" -e "s|@PORT@|$nginx_port|g" \
  "$root/bench/nginx.conf.in" >"$work/nginx.conf"
nginx -p "$work" -c "$work/nginx.conf" -g 'daemon off;' &
pids+=($!)
wait_port "$bridge_port"
wait_port "$nginx_port"

# "requests/s avg-latency p99-latency" of one wrk run.
measure() {
  wrk -t "$threads" -c "$connections" -d "$duration" --latency -H 'Connection: close' "$1" |
    awk '/^Requests\/sec:/ { rps = $2 }
         /^    Latency/ { avg = $2 }
         /^     99%/ { p99 = $2 }
         END { printf "%s %s %s", rps, avg, p99 }'
}

printf '%-12s | %12s %10s %10s | %12s %10s %10s | %s\n' \
  file "bridge r/s" avg p99 "nginx r/s" avg p99 "bridge/nginx"
for file in index.html app.js app.wasm; do
  read -r b_rps b_avg b_p99 <<<"$(measure "http://127.0.0.1:$bridge_port/$file")"
  read -r n_rps n_avg n_p99 <<<"$(measure "http://127.0.0.1:$nginx_port/$file")"
  ratio=$(awk -v b="$b_rps" -v n="$n_rps" 'BEGIN { printf "%.2f", (n > 0 ? b / n : 0) }')
  printf '%-12s | %12s %10s %10s | %12s %10s %10s | %s\n' \
    "$file" "$b_rps" "$b_avg" "$b_p99" "$n_rps" "$n_avg" "$n_p99" "$ratio"
done
