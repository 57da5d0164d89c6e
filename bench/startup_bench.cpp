// Start-up of the editor against a bare Qt window, on the offscreen platform.
// Each iteration starts this program again as a child that makes one case and
// ends at the first paint of its main window: a minimal QWidget, the same
// with one label, or the editor's main window, preview window and about box
// as main() makes them.
// Time is the child's CPU time (user + system, page faults included), so the
// ratio holds on a shared machine; memory is the child's resident high-water
// mark.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include "about/about_form.h"
#include "bench/bench_ratio.h"
#include "editor/editor_preview_host.h"
#include "editor/main_form.h"
#include "editor/message_sink_qt.h"
#include "preview/preview_form.h"
#include "shell/dialogs_qt.h"
#include "shell/settings_store.h"

extern char** environ;

namespace {

constexpr char kChildFlag[] = "--startup-case=";

// --- the child: one case, up to the first paint ------------------------------

class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// Runs the event loop until `window` (already shown or not) has painted.
bool ShowAndWaitForPaint(QWidget& window) {
  PaintWatch watch;
  window.installEventFilter(&watch);
  if (!window.isVisible()) window.show();
  QElapsedTimer waited;
  waited.start();
  while (!watch.painted && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  window.removeEventFilter(&watch);
  return watch.painted;
}

int RunChild(int argc, char** argv, const std::string& which, const std::string& settingsFile) {
  QApplication app(argc, argv);
  bool painted = false;
  if (which == "minimal" || which == "label") {
    QWidget window;
    window.resize(888, 685);
    // One line of text: what any window with words pays for the font
    // database and a font, which the bare window never loads.
    if (which == "label") (new QLabel(QStringLiteral("Velmora"), &window))->move(8, 8);
    painted = ShowAndWaitForPaint(window);
    std::fflush(nullptr);
    _exit(painted ? 0 : 2);  // start-up only: the teardown is not measured
  }
  using namespace velmora;
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  DialogsQt dialogs;
  DialogsMessageSink messages(dialogs);
  const SettingsStore store(QString::fromStdString(settingsFile));
  TMainForm mainForm(dialogs, store);
  dialogs.SetParent(&mainForm);
  TMainFormPreviewHost previewHost(mainForm);
  TPreviewForm preview(previewHost, store, &mainForm);
  TAboutForm about(&mainForm);
  mainForm.SetAboutForm(&about);
  painted = ShowAndWaitForPaint(mainForm);
  std::fflush(nullptr);
  _exit(painted ? 0 : 2);
}

// --- the parent: start a child per iteration ----------------------------------

struct ChildRun {
  bool ok = false;
  double cpuSeconds = 0;
  long peakKiB = 0;
};

std::string SelfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

const std::string& SettingsFile() {
  static const std::string file = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "velmora-startup-XXXXXX").string();
    if (!mkdtemp(dir.data())) return std::string("velmora-startup.ini");
    return dir + "/settings.ini";
  }();
  return file;
}

ChildRun StartChild(const char* which) {
  const std::string self = SelfPath();
  const std::string flag = std::string(kChildFlag) + which;
  const std::string settings = SettingsFile();
  std::vector<char*> args = {const_cast<char*>(self.c_str()), const_cast<char*>(flag.c_str()),
                             const_cast<char*>(settings.c_str()), nullptr};
  pid_t pid = 0;
  ChildRun run;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, args.data(), environ) != 0) return run;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.peakKiB = usage.ru_maxrss;  // kilobytes on Linux
  return run;
}

// The smallest peak seen per case: other processes cannot raise it.
long g_peakKiB[3] = {0, 0, 0};

void RunCase(benchmark::State& state, const char* which, int slot) {
  for (auto _ : state) {
    const ChildRun run = StartChild(which);
    if (!run.ok) {
      state.SkipWithError("the child did not reach its first paint");
      break;
    }
    state.SetIterationTime(run.cpuSeconds);
    g_peakKiB[slot] = g_peakKiB[slot] == 0 ? run.peakKiB : std::min(g_peakKiB[slot], run.peakKiB);
  }
  state.counters["peak_MiB"] = static_cast<double>(g_peakKiB[slot]) / 1024.0;
}

void BM_MinimalWindowStart(benchmark::State& state) { RunCase(state, "minimal", 0); }
BENCHMARK(BM_MinimalWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_EditorStart(benchmark::State& state) { RunCase(state, "editor", 1); }
BENCHMARK(BM_EditorStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LabelWindowStart(benchmark::State& state) { RunCase(state, "label", 2); }
BENCHMARK(BM_LabelWindowStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform: no display needed, and the same on every machine.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (argc >= 3 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0)
    return RunChild(1, argv, argv[1] + std::strlen(kChildFlag), argv[2]);
  const int code = velmora::bench::RunAndPrintRatios(
      argc, argv,
      {{"editor start-up / minimal window", "BM_EditorStart/min_time:2.000/manual_time",
        "BM_MinimalWindowStart/min_time:2.000/manual_time"},
       // For reading the line above: the share of it any window with text has.
       {"one-label window start-up / minimal window", "BM_LabelWindowStart/min_time:2.000/manual_time",
        "BM_MinimalWindowStart/min_time:2.000/manual_time"}});
  if (g_peakKiB[0] > 0 && g_peakKiB[1] > 0)
    std::printf("editor peak memory above minimal window, MiB: %.2f\n",
                static_cast<double>(g_peakKiB[1] - g_peakKiB[0]) / 1024.0);
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(SettingsFile()).parent_path(), ignored);
  return code;
}
