# WebSocket Ping -> Pong round trips, the bridge and the reference `ws` server, each pinned to
# core 0 with the load client on core 1; round trips per second and server CPU per round trip.

ws_setup() {
  local reference=${VORN_BENCH_REFERENCE:-$root/../shared/bench}
  [ -f "$reference/ws-load.js" ] || { echo "reference scripts not found in $reference" >&2; return 1; }
  ws_tools="$scratch/ws-tools"
  mkdir -p "$ws_tools"
  cp -r "$reference"/. "$ws_tools/"
  cp "$root/bench/ws/hold-connections.js" "$ws_tools/"
  (cd "$ws_tools" && npm install --no-audit --no-fund --silent >/dev/null)

  server_cpu=0 client_cpu=1
  [ "$(nproc)" -ge 2 ] || client_cpu=0
  ws_bridge_port=$(free_port) ws_ref_port=$(free_port)
  mkdir -p "$scratch/bridge-ws"
  (cd "$scratch/bridge-ws" && exec taskset -c "$server_cpu" "$bridge" --port "$ws_bridge_port" \
    --http-port "$(free_port)" >bridge.log 2>&1) &
  ws_bridge_pid=$!
  pids+=($!)
  (cd "$ws_tools" && exec taskset -c "$server_cpu" node ws-server.js "$ws_ref_port" >/dev/null 2>&1) &
  ws_ref_pid=$!
  pids+=($!)
  wait_port "$ws_bridge_port"
  wait_port "$ws_ref_port"
}

# ws_load PID PORT CONNS: prints "round-trips-per-second server-CPU-microseconds-per-round-trip".
ws_load() {
  local pid=$1 port=$2 conns=$3 before after json
  before=$(cpu_seconds "$pid")
  json=$(cd "$ws_tools" && taskset -c "$client_cpu" node ws-load.js --port "$port" --conns "$conns" \
    --duration "$seconds" --workers 1 2>/dev/null | sed -n 's/^WS_JSON //p')
  after=$(cpu_seconds "$pid")
  node -e 'const r = JSON.parse(process.argv[1]);
    console.log(r.rtps, (Number(process.argv[2]) / r.round_trips * 1e6).toFixed(2))' \
    "$json" "$(awk -v a="$after" -v b="$before" 'BEGIN { print a - b }')"
}

compare_ws() {
  command -v node >/dev/null && command -v npm >/dev/null ||
    { echo "WebSocket skipped: node and npm are needed" >&2; return; }
  ws_setup || { echo "WebSocket skipped" >&2; return; }
  local conns round rate cpu b_rate b_cpu r_rate r_cpu
  for conns in 64 1; do
    b_rate=() b_cpu=() r_rate=() r_cpu=()
    for round in $(seq "$rounds"); do
      if ((round % 2)); then
        read -r rate cpu <<<"$(ws_load "$ws_bridge_pid" "$ws_bridge_port" "$conns")"; b_rate+=("$rate") b_cpu+=("$cpu")
        read -r rate cpu <<<"$(ws_load "$ws_ref_pid" "$ws_ref_port" "$conns")"; r_rate+=("$rate") r_cpu+=("$cpu")
      else
        read -r rate cpu <<<"$(ws_load "$ws_ref_pid" "$ws_ref_port" "$conns")"; r_rate+=("$rate") r_cpu+=("$cpu")
        read -r rate cpu <<<"$(ws_load "$ws_bridge_pid" "$ws_bridge_port" "$conns")"; b_rate+=("$rate") b_cpu+=("$cpu")
      fi
    done
    row "WS Ping round trips/s, $conns conn" "$(median "${b_rate[@]}")" "ws" "$(median "${r_rate[@]}")" \
      "$([ "$conns" = 64 ] && echo "≥ 1.0" || echo "—")"
    row "WS server CPU per round trip, $conns conn" "$(median "${b_cpu[@]}")" "ws" "$(median "${r_cpu[@]}")" \
      "≤ 0.5" " µs"
  done
  ws_memory
}

# The bridge's resident memory idle and with 1,000 open WebSocket connections.
ws_memory() {
  local idle held
  idle=$(rss_mib "$ws_bridge_pid")
  coproc HOLD { cd "$ws_tools" && exec node hold-connections.js --port "$ws_bridge_port" --conns 1000; }
  local line
  read -r line <&"${HOLD[0]}"
  sleep 1
  held=$(rss_mib "$ws_bridge_pid")
  kill "$HOLD_PID" 2>/dev/null || true
  notes+=("bridge resident memory: $idle MiB idle, $held MiB with 1,000 open WebSocket connections ($line)")
}

rss_mib() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
