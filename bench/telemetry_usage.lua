-- POST /telemetry/usage with a new connection per request, 2,000 machines shared among the
-- threads, and a new day per report of a machine, so that every acknowledged report is a
-- row of its own that can be counted afterwards.
local threads = {}
local next_id = 0

function setup(thread)
  thread:set("id", next_id)
  next_id = next_id + 1
  table.insert(threads, thread)
end

function init(args)
  thread_count = tonumber(args[1]) or 2
  machines_per_thread = math.floor(2000 / thread_count)
  sent = 0
  acked = 0
  refused = 0
end

function request()
  local machine = id * machines_per_thread + sent % machines_per_thread
  local day = math.floor(sent / machines_per_thread)
  sent = sent + 1
  local body = string.format(
    '{"uuid":"bench-%04d","date":"%s","session_duration_s":%d,"build_count":1,"build_attempts":1,' ..
    '"entity_types":{"Cube":3,"Light":1},"backend":"webgpu","platform":"web"}',
    machine, os.date("!%Y-%m-%d", 946684800 + day * 86400), sent)
  return wrk.format("POST", "/telemetry/usage",
    { ["Content-Type"] = "application/json", ["Connection"] = "close" }, body)
end

function response(status, headers, body)
  if status == 200 then acked = acked + 1 else refused = refused + 1 end
end

function done(summary, latency, requests)
  local total_acked, total_refused = 0, 0
  for _, thread in ipairs(threads) do
    total_acked = total_acked + thread:get("acked")
    total_refused = total_refused + thread:get("refused")
  end
  io.write(string.format("acked %d refused %d\n", total_acked, total_refused))
end
