#!/usr/bin/env bash
# Ping -> Pong round trips over 1 and 64 connections, the bridge side by side with the
# reference WebSocket server, both pinned to the same core with the load client on the
# other; server CPU seconds per round trip; the bridge's resident memory idle and with
# 1,000 open connections.
#
# Usage: bench/ws/run.sh [seconds per case]   (needs node and npm; installs the
# reference's `ws` package into a scratch folder)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
duration=${1:-10}
reference=$(cd "$root/../shared/bench" 2>/dev/null && pwd) || { echo "reference folder ../shared/bench missing" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cp -r "$reference"/. "$scratch/"
cp "$root/bench/ws/hold-connections.js" "$scratch/"
(cd "$scratch" && npm install --no-audit --no-fund --silent >/dev/null)

(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target vorn-bridge >/dev/null)
bridge="$root/build/release/vorn-bridge/vorn-bridge"

server_cpu=0; client_cpu=1
if [ "$(nproc)" -lt 2 ]; then client_cpu=0; fi

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kib() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
wait_port() { for _ in $(seq 100); do (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0; sleep 0.05; done; return 1; }

# load NAME PID PORT CONNS: prints "NAME conns=N rtps=… p50=… p99=… cpu_us_per_rt=…"
load() {
  local name=$1 pid=$2 port=$3 conns=$4 before after json rtps trips
  before=$(cpu_ticks "$pid")
  json=$(cd "$scratch" && taskset -c "$client_cpu" node ws-load.js --port "$port" --conns "$conns" \
    --duration "$duration" --workers 1 --label "$name" 2>/dev/null | sed -n 's/^WS_JSON //p')
  after=$(cpu_ticks "$pid")
  rtps=$(node -e "console.log(JSON.parse(process.argv[1]).rtps)" "$json")
  trips=$(node -e "console.log(JSON.parse(process.argv[1]).round_trips)" "$json")
  node -e '
    const r = JSON.parse(process.argv[1]); const ticks = Number(process.argv[2]); const hz = Number(process.argv[3]);
    const cpu = ticks / hz; 
    console.log(`${r.case.padEnd(10)} conns=${String(r.conns).padStart(2)}  rt/s=${String(r.rtps).padStart(9)}  p50=${r.lat_p50_ms} ms  p99=${r.lat_p99_ms} ms  server CPU=${cpu.toFixed(2)} s  CPU/rt=${(cpu / r.round_trips * 1e6).toFixed(2)} us  errors=${r.err_connect}/${r.err_closed}/${r.err_reply}`);
  ' "$json" "$((after - before))" "$(getconf CLK_TCK)"
}

work=$(mktemp -d -p "$scratch")
bridge_port=$((20000 + RANDOM % 20000)); http_port=$((bridge_port + 1)); ref_port=$((bridge_port + 2))

(cd "$work" && exec taskset -c "$server_cpu" "$bridge" --port "$bridge_port" --http-port "$http_port" >/dev/null 2>&1) &
bridge_pid=$!
(cd "$scratch" && exec taskset -c "$server_cpu" node ws-server.js "$ref_port" >/dev/null 2>&1) &
ref_pid=$!
wait_port "$bridge_port"; wait_port "$ref_port"
sleep 0.5

echo "idle bridge RSS: $(( $(rss_kib $bridge_pid) / 1024 )) MiB"
for conns in 1 64; do
  load bridge "$bridge_pid" "$bridge_port" "$conns"
  load reference "$ref_pid" "$ref_port" "$conns"
done

# Resident memory with 1,000 idle connections.
coproc HOLD { cd "$scratch" && exec node hold-connections.js --port "$bridge_port" --conns 1000; }
read -r line <&"${HOLD[0]}"
echo "$line"
sleep 1
echo "bridge RSS with 1000 open connections: $(( $(rss_kib $bridge_pid) / 1024 )) MiB"
kill "$HOLD_PID" 2>/dev/null || true
