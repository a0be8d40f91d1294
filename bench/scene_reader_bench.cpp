// Scene reading speed: the RON reader into typed records next to Boost.JSON into a DOM, on the same
// generated scene; and the memory a parsed scene takes, at 10,000 and 100,000 entities.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <boost/json.hpp>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "cli/scene_json.hpp"
#include "ron_writer.hpp"
#include "scene_generator.hpp"

namespace {

using vorn::bench::RonLayout;

// The same scene in three texts: pretty RON, compact RON and JSON.
struct SceneTexts {
  std::string ron_pretty;
  std::string ron_compact;
  std::string json;
};

// Generated once per size; the RON texts must read back to the very scene they were written from.
const SceneTexts& scene_texts(std::size_t entities) {
  // Each size is generated once and shared by every benchmark; std::map keeps element addresses
  // across later inserts, so returned references stay valid.
  static std::map<std::size_t, SceneTexts> cache;
  if (auto found = cache.find(entities); found != cache.end()) return found->second;
  const auto scene = vorn::bench::generate_scene(entities);
  SceneTexts texts{vorn::bench::scene_to_ron(scene, RonLayout::pretty),
                   vorn::bench::scene_to_ron(scene, RonLayout::compact), vorn::codegen::cli::scene_to_json(scene)};
  for (const std::string* ron : {&texts.ron_pretty, &texts.ron_compact}) {
    const auto parsed = vorn::motor::parse_scene(*ron);
    // Each RON text must parse back to a scene equal to the generated one; otherwise the program
    // aborts with the parse error or with different scene, before any benchmark reads it.
    if (!parsed || *parsed != scene) {
      std::fprintf(stderr, "generated RON does not read back: %s\n", parsed ? "different scene" : parsed.error().message.c_str());
      std::abort();
    }
  }
  return cache.emplace(entities, std::move(texts)).first->second;
}

// Bytes handed out by malloc, large blocks (served by mmap) included.
std::size_t heap_in_use() {
  // mallinfo2 is glibc's; uordblks counts bytes in allocated chunks and hblkhd bytes in mmap'd
  // blocks, so the sum covers small and large allocations.
  const auto info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void report_text(benchmark::State& state, const std::string& text) {
  // Bytes processed is iterations × text size, so the library reports read speed per second;
  // text_MB is the size of one text.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
}

void ron_to_records(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    // Each iteration parses the full text into new records, destroyed at the end of the iteration.
    auto scene = vorn::motor::parse_scene(text);
    benchmark::DoNotOptimize(scene);
  }
  report_text(state, text);
}

void BM_RonPrettyToRecords(benchmark::State& state) {
  ron_to_records(state, scene_texts(static_cast<std::size_t>(state.range(0))).ron_pretty);
}

void BM_RonCompactToRecords(benchmark::State& state) {
  ron_to_records(state, scene_texts(static_cast<std::size_t>(state.range(0))).ron_compact);
}

void BM_JsonToBoostDom(benchmark::State& state) {
  const std::string& text = scene_texts(static_cast<std::size_t>(state.range(0))).json;
  for (auto _ : state) {
    auto dom = boost::json::parse(text);
    benchmark::DoNotOptimize(dom);
  }
  report_text(state, text);
}

// Heap held by a parsed scene, per entity and against the size of its text.
void BM_RonSceneMemory(benchmark::State& state) {
  const auto entities = static_cast<std::size_t>(state.range(0));
  // scene_texts is called before the loop, so generating and caching the texts is not counted in
  // the heap difference.
  const std::string& text = scene_texts(entities).ron_pretty;
  std::size_t held = 0;
  for (auto _ : state) {
    const std::size_t before = heap_in_use();
    auto scene = vorn::motor::parse_scene(text);
    // held is the heap growth while the parsed scene is still alive; with Iterations(1) it comes
    // from one parse.
    held = heap_in_use() - before;
    benchmark::DoNotOptimize(scene);
  }
  report_text(state, text);
  state.counters["records_MB"] = static_cast<double>(held) / 1e6;
  // For example 50,000,000 bytes held at 100,000 entities gives 500 bytes per entity.
  state.counters["bytes_per_entity"] = static_cast<double>(held) / static_cast<double>(entities);
}

void BM_JsonDomMemory(benchmark::State& state) {
  const auto entities = static_cast<std::size_t>(state.range(0));
  const std::string& text = scene_texts(entities).json;
  std::size_t held = 0;
  for (auto _ : state) {
    const std::size_t before = heap_in_use();
    auto dom = boost::json::parse(text);
    held = heap_in_use() - before;
    benchmark::DoNotOptimize(dom);
  }
  report_text(state, text);
  state.counters["dom_MB"] = static_cast<double>(held) / 1e6;
  state.counters["bytes_per_entity"] = static_cast<double>(held) / static_cast<double>(entities);
}

BENCHMARK(BM_RonPrettyToRecords)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// Compact RON is read only at 10,000 entities.
BENCHMARK(BM_RonCompactToRecords)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonToBoostDom)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// One iteration each, so the memory counters come from a single parse.
BENCHMARK(BM_RonSceneMemory)->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonDomMemory)->Arg(10'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
