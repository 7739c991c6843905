// The desktop window's costs, on the real app in a real SDL window (run it under Xvfb:
// `xvfb-run -a -s "-screen 0 1280x1400x24" build/bench/mivara_window_bench`): the memory held
// with three pages of the mood wall shown, the CPU used while a scripted mouse drag moves the
// wall for five seconds, and how often the loop's thread wakes in ten idle seconds afterwards,
// and before, in five idle seconds on the sign-in screen with its fields (the goal for both: at
// most 10 a second; x_goal is the figure over it).
// The stand-in service runs in a child process, so its memory and CPU are not counted.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/account/Session.h"
#include "bench/Reference.h"
#include "bench/WallRun.h"
#include "engine/backends/sdl/SdlHost.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "launch/AppComposition.h"
#include "launch/LaunchSetup.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct ServiceChild {
  pid_t pid = -1;
  int keepAlive = -1;  // the child serves until this pipe closes
  std::string baseUrl, session, uniqueUserId;
};

// Forked before any thread exists; the child seeds the sample feed and serves it.
ServiceChild startService() {
  int answer[2], alive[2];
  if (pipe(answer) != 0 || pipe(alive) != 0) return {};
  ServiceChild c;
  c.pid = fork();
  if (c.pid == 0) {
    close(answer[0]);
    close(alive[1]);
    standin::Service service;
    service.start();
    const auto reader = benchwall::seedSampleFeed(service);
    const std::string line = service.baseUrl() + " " + service.seed().openSession(reader.id) + " " +
                             reader.uniqueuserid + "\n";
    if (write(answer[1], line.data(), line.size()) < 0) _exit(1);
    char byte;
    while (read(alive[0], &byte, 1) > 0) {
    }
    service.stop();
    _exit(0);
  }
  close(answer[1]);
  close(alive[0]);
  c.keepAlive = alive[1];
  std::string line;
  char ch;
  while (read(answer[0], &ch, 1) == 1 && ch != '\n') line += ch;
  close(answer[0]);
  std::istringstream words(line);
  words >> c.baseUrl >> c.session >> c.uniqueUserId;
  return c;
}

long statusField(const std::string& path, const std::string& key) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return -1;
}

double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs work on the loop's thread, between its turns, through an SDL event.
class MainThread {
 public:
  explicit MainThread(engine::SdlHost& host) : type_(SDL_RegisterEvents(1)) {
    host.addEventHandler([this](const SDL_Event& e) {
      if (e.type != type_) return false;
      std::function<void()> fn;
      {
        std::lock_guard lock(mutex_);
        fn = std::move(work_.front());
        work_.erase(work_.begin());
      }
      fn();
      return true;
    });
  }
  void run(std::function<void()> fn) {
    {
      std::lock_guard lock(mutex_);
      work_.push_back(std::move(fn));
    }
    SDL_Event e{};
    e.type = type_;
    SDL_PushEvent(&e);
  }

 private:
  Uint32 type_;
  std::mutex mutex_;
  std::vector<std::function<void()>> work_;
};

void mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

}  // namespace

int main() {
  ServiceChild service = startService();
  if (service.pid <= 0 || service.baseUrl.empty()) {
    std::fprintf(stderr, "the stand-in service did not start\n");
    return 1;
  }
  const fs::path root = fs::temp_directory_path() / ("mivara-window-" + std::to_string(getpid()));
  fs::create_directories(root / "documents");
  fs::create_directories(root / "temporary");
  const engine::DeviceProfile device = benchwall::phone(1);
  engine::SystemClock clock;
  int status = 0;
  {
    engine::Engine engine(clock,
                          mivara::engineSetupFor(device, root / "documents", root / "temporary"));
    engine::SdlWindow window("Mivara", device.pixelWidth, device.pixelHeight);
    if (!window.ok()) {
      std::fprintf(stderr, "no window: %s\n", window.error().c_str());
      return 1;
    }
    engine::SdlHost host(engine, window);
    mivara::Settings settings;
    settings.hostname = service.baseUrl;
    auto composed = mivara::composeApp(engine, settings);
    mivara::App& app = *composed;
    MainThread main(host);
    app.start();
    const auto pages = benchwall::samplePages();

    long rssKb = 0, startKb = 0;
    double dragCpu = 0;
    long wakeups = 0, signInWakeups = 0;
    const std::string task = "/proc/self/task/" + std::to_string(getpid()) + "/status";
    auto switches = [&task] {
      return statusField(task, "voluntary_ctxt_switches") +
             statusField(task, "nonvoluntary_ctxt_switches");
    };
    std::thread script([&] {
      std::this_thread::sleep_for(2s);
      startKb = statusField("/proc/self/status", "VmRSS");
      const long s0 = switches();
      std::this_thread::sleep_for(5s);
      signInWakeups = switches() - s0;
      main.run([&] {
        mivara::SignedInAccount account;
        account.sessionid = service.session;
        account.row.uniqueuserid = service.uniqueUserId;
        app.session().storeSignedInAccount(account);
        engine.scenes().gotoScene("moodwall");
      });
      std::this_thread::sleep_for(500ms);
      main.run([&] {
        auto* wall = dynamic_cast<mivara::MoodwallScreen*>(engine.scenes().builtScene("moodwall"));
        if (!wall) return;
        wall->cancelAllTimersScene();
        wall->newPostPoll().stop();
        for (int p = 1; p <= 3; ++p) {
          mivara::FeedPage page = pages[p == 1 ? 0 : 1];
          page.totalPosts = 60;
          wall->feed().pageAnswered(page, p);
        }
      });
      // The photos come in and fade in.
      std::this_thread::sleep_for(4s);
      rssKb = statusField("/proc/self/status", "VmRSS");

      const double cpu0 = cpuSeconds();
      const auto t0 = std::chrono::steady_clock::now();
      mouse(SDL_MOUSEBUTTONDOWN, 320, 900);
      for (int i = 1; i <= 300; ++i) {
        std::this_thread::sleep_for(16ms);
        const int phase = i % 60;
        const int y = phase < 30 ? 900 - phase * 20 : 300 + (phase - 30) * 20;
        mouse(SDL_MOUSEMOTION, 320, y);
      }
      mouse(SDL_MOUSEBUTTONUP, 320, 900);
      dragCpu = (cpuSeconds() - cpu0) / benchref::msSince(t0) * 1000 * 100;

      // The glide and the spring back end, then nothing changes.
      std::this_thread::sleep_for(3s);
      const long w0 = switches();
      std::this_thread::sleep_for(10s);
      wakeups = switches() - w0;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
    host.run();
    script.join();
    benchref::PaintReference reference;
    for (int i = 0; i < 200; ++i) reference.sample();
    std::printf("presenter %s\n", window.presenter().c_str());
    std::printf("window_rss_started_mb %.1f\n", static_cast<double>(startKb) / 1024);
    std::printf("window_rss_3_pages_mb %.1f\n", static_cast<double>(rssKb) / 1024);
    std::printf("drag_cpu_percent %.1f\n", dragCpu);
    std::printf("idle_wakeups_per_s %.1f x_goal %.2f\n", static_cast<double>(wakeups) / 10,
                static_cast<double>(wakeups) / 10 / 10);
    std::printf("idle_wakeups_signin_per_s %.1f x_goal %.2f\n",
                static_cast<double>(signInWakeups) / 5,
                static_cast<double>(signInWakeups) / 5 / 10);
    std::printf("paint_ms %.3f\n", reference.paintMs());
  }
  close(service.keepAlive);
  waitpid(service.pid, &status, 0);
  fs::remove_all(root);
  return 0;
}
