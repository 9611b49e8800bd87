// The cost of one press decision per window and of a registry lookup,
// natively, with the heap calls made while measuring.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "filters/gen_registry.h"
#include "press_inputs.h"

// Every malloc, calloc and realloc of the program goes through these (linked
// with --wrap), so a benchmark can tell whether its loop allocated.
static volatile long g_allocations;
extern "C" {
void* __real_malloc(size_t);
void* __real_calloc(size_t, size_t);
void* __real_realloc(void*, size_t);
void* __wrap_malloc(size_t n) { ++g_allocations; return __real_malloc(n); }
void* __wrap_calloc(size_t n, size_t m) { ++g_allocations; return __real_calloc(n, m); }
void* __wrap_realloc(void* p, size_t n) { ++g_allocations; return __real_realloc(p, n); }
}

namespace {

// Presses spread over the window and beyond it, so that hits and misses mix.
const PressPoint kPresses[8] = {{100, 5}, {10, 5}, {20, 77}, {258, 7}, {274, 115}, {150, 66}, {65535, 3}, {200, 200}};

// One window's locked press, decided at each of the presses in turn and
// taken with the answer it may wait for.
void RunDecision(benchmark::State& state, PressInput press, bool answer)
{
    long before = g_allocations;
    unsigned i = 0;
    for (auto _ : state) {
        press.point = kPresses[i++ & 7];
        benchmark::DoNotOptimize(PassesWith(press, answer));
    }
    state.counters["allocations"] = (double)(g_allocations - before);
}

// Playing an entry that can be sought.
void MainPress(benchmark::State& state)
{
    RunDecision(state, ::MainPress(kPresses[0], false, true), true);
}
void EqualizerPress(benchmark::State& state)
{
    RunDecision(state, ::EqualizerPress(kPresses[0], false), kNoAnswer);
}
// Playing, only the move lock.
void PlaylistPress(benchmark::State& state)
{
    RunDecision(state, ::PlaylistPress(kPresses[0], WindowSize{400, 232}, false, false), true);
}
void VideoPress(benchmark::State& state)
{
    RunDecision(state, ::SizedPress(LockKind::Video, kPresses[0], WindowSize{275, 232}, false), kNoAnswer);
}
void GenPress(benchmark::State& state)
{
    RunDecision(state, ::SizedPress(LockKind::Gen, kPresses[0], WindowSize{275, 116}, false), kNoAnswer);
}

void RegistryLookup(benchmark::State& state)
{
    GenWindowRegistry registry;
    const uintptr_t frames = (uintptr_t)state.range(0);
    for (uintptr_t h = 1; h <= frames; ++h) registry.Insert(h * 16, GenFrameProcedure{h, true});
    long before = g_allocations;
    uintptr_t h = 0;
    for (auto _ : state) {
        GenFrameProcedure found;
        benchmark::DoNotOptimize(registry.Find((h % frames + 1) * 16, &found));
        benchmark::DoNotOptimize(found);
        ++h;
    }
    state.counters["allocations"] = (double)(g_allocations - before);
}

}  // namespace

BENCHMARK(MainPress);
BENCHMARK(EqualizerPress);
BENCHMARK(PlaylistPress);
BENCHMARK(VideoPress);
BENCHMARK(GenPress);
BENCHMARK(RegistryLookup)->Arg(1)->Arg(10)->Arg(1000);
BENCHMARK_MAIN();
