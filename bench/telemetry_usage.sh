#!/usr/bin/env bash
# POST /telemetry/usage under wrk (a new connection per request, 64 connections, 2,000
# machines), side by side with the bridge's static-file rate and with the raw rate of the
# same upsert in one process (one statement per transaction). Afterwards, every acknowledged
# report must be in the database.
#
#   scripts/install-deps --bench && bench/telemetry_usage.sh              # SQLite file
#   scripts/install-deps --bench && bench/telemetry_usage.sh --postgres   # PostgreSQL
#
# With --postgres, a PostgreSQL server of Debian's package runs in a temporary folder on a
# free loopback port with its default durability (fsync and synchronous_commit on), as the
# `postgres` account when run as root; the raw loop is libpq on the same server.
#
# DURATION (default 10s), CONNECTIONS (64), THREADS (2), RAW_REPORTS (20000) change the load.
set -euo pipefail
store=sqlite
for option in "$@"; do
  case "$option" in
    --postgres) store=postgres ;;
    *) echo "usage: telemetry_usage.sh [--postgres]" >&2; exit 2 ;;
  esac
done
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
duration=${DURATION:-10s}
connections=${CONNECTIONS:-64}
threads=${THREADS:-2}
raw_reports=${RAW_REPORTS:-20000}

command -v wrk >/dev/null && command -v sqlite3 >/dev/null ||
  { echo "wrk and sqlite3 are needed: scripts/install-deps --bench" >&2; exit 1; }
if [ "$store" = postgres ]; then
  pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ -x "$pg_bin/initdb" ] && command -v psql >/dev/null ||
    { echo "PostgreSQL is needed: scripts/install-deps" >&2; exit 1; }
fi

cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target vorn-bridge telemetry_raw_upsert >/dev/null
bridge="$root/build/bench/vorn-bridge/vorn-bridge"
raw="$root/build/bench/bench/telemetry_raw_upsert"

work=$(mktemp -d)
# The server's folder is its own: the account it runs as cannot enter $work.
pg_dir=$(mktemp -d)
pid=""
pg_running=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -n "$pg_running" ]; then as_pg "$pg_bin/pg_ctl" -D "$pg_dir/data" -m fast -w stop >/dev/null || true; fi
  rm -rf "$work" "$pg_dir"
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

# PostgreSQL refuses to run as root.
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

start_postgres() {
  pg_password=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
  echo "$pg_password" >"$pg_dir/password"
  [ "$(id -u)" -ne 0 ] || chown -R postgres "$pg_dir"
  as_pg "$pg_bin/initdb" -D "$pg_dir/data" -U vorn --auth=scram-sha-256 --pwfile="$pg_dir/password" \
    -E UTF8 --no-locale >/dev/null
  pg_port=$(free_port)
  as_pg "$pg_bin/pg_ctl" -D "$pg_dir/data" -l "$pg_dir/server.log" -w -o \
    "-c listen_addresses=127.0.0.1 -p $pg_port -c unix_socket_directories='' -c synchronous_commit=on" start >/dev/null
  pg_running=1
  PGPASSWORD=$pg_password psql -h 127.0.0.1 -p "$pg_port" -U vorn -d postgres -q \
    -c 'CREATE DATABASE raw' -c 'CREATE DATABASE bridge'
}
pg_uri() { echo "postgresql://vorn:$pg_password@127.0.0.1:$pg_port/$1"; }

# 1. The raw rate, on the same disk (or server) as the bridge's database.
mkdir -p "$work/raw"
bridge_db=()
if [ "$store" = postgres ]; then
  start_postgres
  raw_db=$(pg_uri raw)
  bridge_db=(--telemetry-db "$(pg_uri bridge)")
else
  raw_db="$work/raw/vorn_telemetry.db"
fi
read -r raw_stored raw_seconds raw_rate <<<"$("$raw" "$raw_db" "$raw_reports")"

# 2. The bridge: a static file, then the report route, in the same run.
mkdir -p "$work/bridge/web"
head -c $((2048 / 4 * 3)) /dev/urandom | base64 -w 0 >"$work/bridge/web/index.html"
ws_port=$(free_port)
http_port=$(free_port)
(cd "$work/bridge" && exec "$bridge" --port "$ws_port" --http-port "$http_port" --web-dir web "${bridge_db[@]}" \
  >bridge.log 2>&1) &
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
count_query="SELECT COUNT(*) FROM usage WHERE uuid LIKE 'bench-%'"
if [ "$store" = postgres ]; then
  stored=$(PGPASSWORD=$pg_password psql -h 127.0.0.1 -p "$pg_port" -U vorn -d bridge -tAc "$count_query")
else
  stored=$(sqlite3 "$work/bridge/vorn_telemetry.db" "$count_query")
fi

echo "store: $store"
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
