// How long decoding a whole state and encoding it back take.
#include "document/StateCodec.h"
#include "fixture/SampleState.h"

#include <benchmark/benchmark.h>

namespace {

const document::StateImage sample(fixture::sampleState().bytes());

void readWholeState(benchmark::State &state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(document::readState(sample));
}
BENCHMARK(readWholeState);

void writeWholeState(benchmark::State &state) {
  const document::StateForm form = document::readState(sample);
  for (auto _ : state)
    benchmark::DoNotOptimize(document::writeState(form, sample));
}
BENCHMARK(writeWholeState);

} // namespace
