# Shared pieces of bench/compare: ports, background servers, medians and the result table.

pids=()
notes=()  # lines printed under the table
stop_all() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

wait_port() {
  for _ in $(seq 200); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.05
  done
  echo "nothing listens on port $1" >&2
  exit 1
}

# CPU seconds (user and system, all threads) a process has used so far.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print ($12 + $13) / hz }' "/proc/$1/stat"
}

# The median of the numbers given as arguments.
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# cell TEXT WIDTH [right]: TEXT padded to WIDTH characters (printf counts bytes, and the
# table holds µ and ≥).
cell() {
  local text=$1 width=$2 pad
  pad=$(printf '%*s' $((width > ${#text} ? width - ${#text} : 0)) '')
  if [ "${3:-}" = right ]; then printf '%s%s' "$pad" "$text"; else printf '%s%s' "$text" "$pad"; fi
}

table_line() {
  printf '| %s | %s | %s | %s | %s |\n' "$(cell "$1" 40)" "$(cell "$2" 14 right)" "$(cell "$3" 26)" \
    "$(cell "$4" 6 right)" "$(cell "$5" 6)"
}

table_header() {
  printf '\n'
  table_line work bridge peer ratio target
  table_line "$(printf -- '-%.0s' {1..40})" "$(printf -- '-%.0s' {1..14})" "$(printf -- '-%.0s' {1..26})" \
    "------" "------"
}

# row WORK BRIDGE PEER_NAME PEER TARGET [UNIT]: ratio is bridge / peer.
row() {
  local work=$1 ours=$2 peer_name=$3 theirs=$4 target=$5 unit=${6:-}
  local ratio
  ratio=$(awk -v b="$ours" -v p="$theirs" 'BEGIN { printf "%.2f", (p > 0 ? b / p : 0) }')
  table_line "$work" "$(number "$ours")$unit" "$peer_name $(number "$theirs")$unit" "$ratio" "$target"
}

# A figure with thousands separators, or one decimal below 100.
number() {
  awk -v x="$1" 'BEGIN {
    if (x < 100) { printf "%.1f", x; exit }
    s = sprintf("%.0f", x); out = ""
    while (length(s) > 3) { out = "," substr(s, length(s) - 2) out; s = substr(s, 1, length(s) - 3) }
    printf "%s%s", s, out }'
}
