#!/usr/bin/env bash
# POST /telemetry/usage under wrk (a new connection per request, 64 connections, 2,000
# machines), side by side with the bridge's static-file rate and with the raw SQLite rate of
# the same upsert in one process (one statement per transaction, same pragmas). Afterwards,
# every acknowledged report must be in the database.
#
#   scripts/install-deps --bench && bench/telemetry_usage.sh
#
# DURATION (default 10s), CONNECTIONS (64), THREADS (2), RAW_REPORTS (20000) change the load.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
duration=${DURATION:-10s}
connections=${CONNECTIONS:-64}
threads=${THREADS:-2}
raw_reports=${RAW_REPORTS:-20000}

command -v wrk >/dev/null && command -v sqlite3 >/dev/null ||
  { echo "wrk and sqlite3 are needed: scripts/install-deps --bench" >&2; exit 1; }

cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target vorn-bridge telemetry_raw_upsert >/dev/null
bridge="$root/build/bench/vorn-bridge/vorn-bridge"
raw="$root/build/bench/bench/telemetry_raw_upsert"

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
wait_port() {
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.1
  done
  echo "nothing listens on port $1" >&2
  exit 1
}

# 1. The raw rate, on the same disk as the bridge's database.
mkdir -p "$work/raw"
read -r raw_stored raw_seconds raw_rate <<<"$("$raw" "$work/raw/vorn_telemetry.db" "$raw_reports")"

# 2. The bridge: a static file, then the report route, in the same run.
mkdir -p "$work/bridge/web"
head -c $((2048 / 4 * 3)) /dev/urandom | base64 -w 0 >"$work/bridge/web/index.html"
ws_port=$(free_port)
http_port=$(free_port)
(cd "$work/bridge" && exec "$bridge" --port "$ws_port" --http-port "$http_port" --web-dir web >bridge.log 2>&1) &
pid=$!
wait_port "$http_port"

static_rate=$(wrk -t "$threads" -c "$connections" -d "$duration" -H 'Connection: close' \
  "http://127.0.0.1:$http_port/index.html" | awk '/^Requests\/sec:/ { print $2 }')

usage_out=$(wrk -t "$threads" -c "$connections" -d "$duration" --latency -s "$root/bench/telemetry_usage.lua" \
  "http://127.0.0.1:$http_port" -- "$threads")
usage_rate=$(awk '/^Requests\/sec:/ { print $2 }' <<<"$usage_out")
p99=$(awk '/^     99%/ { print $2 }' <<<"$usage_out")
errors=$(awk '/Socket errors/ { print }' <<<"$usage_out")
read -r _ acked _ refused <<<"$(grep '^acked' <<<"$usage_out")"
elapsed=${duration%s}
acked_rate=$(awk -v a="$acked" -v s="$elapsed" 'BEGIN { printf "%.0f", a / s }')

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
stored=$(sqlite3 "$work/bridge/vorn_telemetry.db" "SELECT COUNT(*) FROM usage WHERE uuid LIKE 'bench-%'")

printf '%-34s %12s\n' "raw upsert, 1 statement/transaction" "$raw_rate/s"
printf '%-34s %12s\n' "bridge static file (2 KiB)" "$static_rate/s"
printf '%-34s %12s   (wrk %s/s, p99 %s)\n' "bridge POST /telemetry/usage" "$acked_rate/s" "$usage_rate" "$p99"
printf '%-34s %12s\n' "acknowledged / refused" "$acked / $refused"
printf '%-34s %12s\n' "rows in the database" "$stored"
[ -n "$errors" ] && echo "wrk: $errors"
if [ "$stored" -lt "$acked" ]; then
  echo "FAIL: $((acked - stored)) acknowledged reports are missing" >&2
  exit 1
fi
echo "every acknowledged report is stored"
