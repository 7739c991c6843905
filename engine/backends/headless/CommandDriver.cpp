/*
 * Turns each line of text into a call on the headless session and the result into a line of JSON.
 * run() reads the lines, answerLine() serialises the answers, and execute() splits off the command
 * word and looks it up in one map that holds both the built-ins and whatever add() brings later.
 * Handlers report bad arguments by throwing CommandError, which execute() turns into an error
 * answer, so the reading goes on. The session can be replaced while the driver runs, so execute()
 * hands the current one to the handler on each call.
 */
#include "engine/backends/headless/CommandDriver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/backends/headless/TreeDump.h"

namespace engine {

using nlohmann::json;

// The session is built by the stored factory_, not by the parameter, which has been moved from by
// then; this relies on factory_ being declared before session_.
CommandDriver::CommandDriver(HeadlessSessionFactory factory, const DeviceProfile& device)
    : factory_(std::move(factory)), session_(factory_(device)) {
  addBuiltins();
}

// A name added twice keeps the later handler. The built-ins are registered in the constructor, so
// a later add() can replace them too.
void CommandDriver::add(const std::string& name, Handler handler) {
  handlers_[name] = std::move(handler);
}

std::vector<std::string> CommandDriver::words(const std::string& args) {
  std::vector<std::string> out;
  std::istringstream in(args);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be a number: "12px" fails because parsing stops before the end, and "inf" or
// "nan" parse but fail the finite test.
double CommandDriver::number(const std::string& word) {
  double v = 0;
  auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v))
    throw CommandError("not a number: " + word);
  return v;
}

namespace {

// The count must match exactly, and all words are parsed before a handler acts, so "tap 10" or
// "tap 10 x" sends no touch.
std::vector<double> numbers(const std::string& args, std::size_t count) {
  auto w = CommandDriver::words(args);
  if (w.size() != count) throw CommandError("expected " + std::to_string(count) + " numbers");
  std::vector<double> out;
  for (const auto& s : w) out.push_back(CommandDriver::number(s));
  return out;
}

TouchPhase phaseOf(const std::string& s) {
  if (s == "began") return TouchPhase::Began;
  if (s == "moved") return TouchPhase::Moved;
  if (s == "ended") return TouchPhase::Ended;
  if (s == "cancelled") return TouchPhase::Cancelled;
  throw CommandError("phase must be began, moved, ended or cancelled");
}

const json kOk = {{"ok", true}};

}  // namespace

void CommandDriver::addBuiltins() {
  add("device", [this](HeadlessSession&, const std::string& args) {
    auto w = words(args);
    if (w.size() != 3) throw CommandError("device MODEL WIDTH HEIGHT");
    DeviceProfile p;
    // The words are joined into the form parse() takes: "phone 320 480" becomes "phone:320x480".
    if (!DeviceProfile::parse(w[0] + ":" + w[1] + "x" + w[2], p))
      throw CommandError("bad device size");
    // The session passed to this handler is the one destroyed here, which is why that parameter
    // has no name and must not be used.
    session_.reset();  // the old app goes before the new one starts
    session_ = factory_(p);
    return kOk;
  });
  add("tap", [](HeadlessSession& s, const std::string& args) {
    auto n = numbers(args, 2);
    s.host->tap(n[0], n[1]);
    return kOk;
  });
  add("drag", [](HeadlessSession& s, const std::string& args) {
    auto n = numbers(args, 5);
    s.host->drag(n[0], n[1], n[2], n[3], n[4]);
    return kOk;
  });
  add("touch", [](HeadlessSession& s, const std::string& args) {
    auto w = words(args);
    if (w.size() != 4) throw CommandError("touch PHASE X Y ID");
    s.host->touch(phaseOf(w[0]), number(w[1]), number(w[2]), static_cast<int>(number(w[3])));
    return kOk;
  });
  add("wait", [](HeadlessSession& s, const std::string& args) {
    auto n = numbers(args, 1);
    if (n[0] < 0) throw CommandError("wait takes a time of 0 or more ms");
    s.host->advance(n[0]);
    return kOk;
  });
  // Giving up is not an error here: the answer is then {"ok": false}.
  add("idle", [](HeadlessSession& s, const std::string&) { return json{{"ok", s.host->idle()}}; });
  add("shot", [](HeadlessSession& s, const std::string& args) {
    auto w = words(args);
    if (w.size() != 1) throw CommandError("shot FILE.png");
    if (!s.host->screenshot(w[0])) throw CommandError("could not write " + w[0]);
    return kOk;
  });
  add("frame", [](HeadlessSession& s, const std::string&) {
    s.engine->render();
    return kOk;
  });
  add("tree", [](HeadlessSession& s, const std::string&) {
    json answer = json::object();
    answer["scene"] = s.engine->scenes().currentScene();
    answer["overlay"] = s.engine->scenes().currentOverlay();
    answer["objects"] = dumpTree(s.engine->display().stage());
    return answer;
  });
  // The event is captured by value because the returned handler outlives this call.
  auto appEvent = [](AppEvent e) {
    return [e](HeadlessSession& s, const std::string&) {
      s.engine->raise(e);
      s.host->advance(0);
      return kOk;
    };
  };
  add("suspend", appEvent(AppEvent::Suspend));
  add("resume", appEvent(AppEvent::Resume));
  add("exit", [this](HeadlessSession& s, const std::string&) {
    s.engine->raise(AppEvent::Exit);
    // run() tests this flag before it reads again, so "exit" still gets its answer but no later
    // line is read.
    exited_ = true;
    return kOk;
  });
}

// For " tap 10 20\r" start is 1 and end is 4, which gives the name "tap" and, once the trailing
// line ending is dropped, the arguments "10 20". Spaces inside the arguments stay as typed.
json CommandDriver::execute(const std::string& line) {
  auto start = line.find_first_not_of(" \t\r");
  if (start == std::string::npos) return json{{"error", "empty command"}};
  auto end = line.find_first_of(" \t", start);
  std::string name = line.substr(start, end == std::string::npos ? end : end - start);
  std::string args;
  if (end != std::string::npos) {
    auto a = line.find_first_not_of(" \t", end);
    if (a != std::string::npos) args = line.substr(a);
  }
  while (!args.empty() && (args.back() == '\r' || args.back() == '\n')) args.pop_back();
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return json{{"error", "unknown command: " + name}};
  try {
    return it->second(*session_, args);
  } catch (const CommandError& e) {
    return json{{"error", e.what()}};
  }
}

// dump() without an indent writes no line breaks and escapes those inside strings, which keeps an
// answer on one line.
std::string CommandDriver::answerLine(const std::string& line) {
  const json answer = execute(line);
  try {
    return answer.dump();
  } catch (const json::type_error&) {
    // A text in the answer (a field, a label) holds bytes that are not UTF-8, which JSON cannot
    // carry: this command fails, the driver goes on.
    return json{{"error", "the answer holds text that is not UTF-8"}}.dump();
  }
}

void CommandDriver::run(std::istream& in, std::ostream& out) {
  for (std::string line; !exited_ && std::getline(in, line);) {
    // Blank lines get no answer at all, so a tool that pairs answers with commands must not count
    // them.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Flushed each time, since a tool on a pipe may wait for this answer before it sends the next
    // command.
    out << answerLine(line) << '\n' << std::flush;
  }
}

}  // namespace engine
