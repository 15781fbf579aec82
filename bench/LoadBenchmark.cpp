// How long opening a state in the main window takes, list filling included:
// the part of a load a user waits for.
#include "fixture/SampleState.h"
#include "window/Form1.h"
#include "window/UserPrompts.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class SilentPrompts : public window::UserPrompts {
public:
  QString openPath(const QString &, const QString &) override { return {}; }
  QString saveAsPath(const QString &, const QString &) override { return {}; }
  void message(const QString &) override {}
  void problem(const QString &) override {}
};

void openSampleState(benchmark::State &state) {
  QTemporaryDir folder;
  const QString path = folder.filePath("sample.zst");
  fixture::sampleState().writeTo(path);
  window::Form1 form;
  form.setPrompts(std::make_unique<SilentPrompts>());
  for (auto _ : state)
    benchmark::DoNotOptimize(form.openStateFile(path));
}
BENCHMARK(openSampleState)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
