# Static files: the bridge and nginx serve the same three files (2 KiB html, 200 KiB js,
# 5 MiB wasm) to wrk, 64 connections, a new connection per request. The bridge's console goes
# to a file, as a user's terminal log would.

static_setup() {
  web="$scratch/web"
  mkdir -p "$web"
  # Text files of exactly 2 KiB and 200 KiB: base64 turns 3 bytes into 4 characters.
  head -c $((2048 / 4 * 3)) /dev/urandom | base64 -w 0 >"$web/index.html"
  head -c $((200 * 1024 / 4 * 3)) /dev/urandom | base64 -w 0 >"$web/app.js"
  head -c $((5 * 1024 * 1024)) /dev/urandom >"$web/app.wasm"
  chmod -R a+rX "$web"

  local ws_port
  ws_port=$(free_port) static_bridge_port=$(free_port) nginx_port=$(free_port)
  mkdir -p "$scratch/bridge-static"
  (cd "$scratch/bridge-static" &&
    exec "$bridge" --port "$ws_port" --http-port "$static_bridge_port" --web-dir "$web" >bridge.log 2>&1) &
  pids+=($!)
  sed -e "s|@WORK@|$scratch|g" -e "s|@WEB@|$web|g" -e "s|@PORT@|$nginx_port|g" \
    "$root/bench/nginx.conf.in" >"$scratch/nginx.conf"
  nginx -p "$scratch" -c "$scratch/nginx.conf" -g 'daemon off;' 2>/dev/null &
  pids+=($!)
  wait_port "$static_bridge_port"
  wait_port "$nginx_port"
}

# Requests per second of one wrk run against URL.
wrk_rate() {
  wrk -t 2 -c 64 -d "${seconds}s" -H 'Connection: close' "$1" | awk '/^Requests\/sec:/ { print $2 }'
}

compare_static() {
  command -v nginx >/dev/null && command -v wrk >/dev/null ||
    { echo "static files skipped: nginx and wrk are needed (scripts/install-deps --bench)" >&2; return; }
  static_setup
  local file label ours theirs round
  for file in index.html:2 app.js:200 app.wasm:5120; do
    label=${file#*:} file=${file%:*}
    ours=() theirs=()
    for round in $(seq "$rounds"); do
      if ((round % 2)); then
        ours+=("$(wrk_rate "http://127.0.0.1:$static_bridge_port/$file")")
        theirs+=("$(wrk_rate "http://127.0.0.1:$nginx_port/$file")")
      else
        theirs+=("$(wrk_rate "http://127.0.0.1:$nginx_port/$file")")
        ours+=("$(wrk_rate "http://127.0.0.1:$static_bridge_port/$file")")
      fi
    done
    if ((label >= 1024)); then label="$((label / 1024)) MiB"; else label="$label KiB"; fi
    row "static $label, req/s" "$(median "${ours[@]}")" nginx "$(median "${theirs[@]}")" "≥ 1.0"
  done
}
