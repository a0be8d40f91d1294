# Build output: a fake cargo prints LINES lines on stdout and on stderr; lines per second the
# bridge delivers to a WebSocket client, beside the same child writing to /dev/null.

compare_output() {
  local round mode ours theirs
  declare -A b_rates l_rates
  for round in $(seq "$rounds"); do
    # Output lines of bench_tools: "  MODE BRIDGE-LINES/S LIMIT-LINES/S RATIO% CPU-US/LINE".
    while read -r mode ours theirs _; do
      b_rates[$mode]+="$ours " l_rates[$mode]+="$theirs "
    done < <("$bench_tools" "$lines" 0 | awk '$1 == "line" || $1 == "block"')
  done
  for mode in line block; do
    # shellcheck disable=SC2086  # the lists are space-separated numbers
    row "cargo output, $mode-buffered, lines/s" "$(median ${b_rates[$mode]})" "/dev/null" \
      "$(median ${l_rates[$mode]})" "≥ 0.25"
  done
}
