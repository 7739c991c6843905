#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backends/headless/HeadlessSession.h"

namespace engine {

// A wrong or malformed command; answered as {"error": ...}.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Drives a headless app from text commands, one JSON answer a line, so any tool can use the
// real binary: tap, drag, wait, idle, shot, tree and the rest. Later layers add their own
// commands (fields, alerts, photos) with add().
class CommandDriver {
 public:
  // args: the rest of the line after the command word, as typed.
  using Handler = std::function<nlohmann::json(HeadlessSession&, const std::string& args)>;

  CommandDriver(HeadlessSessionFactory factory, const DeviceProfile& device);

  void add(const std::string& name, Handler handler);
  nlohmann::json execute(const std::string& line);
  // The answer to one line as it is written out: always one line of valid JSON.
  std::string answerLine(const std::string& line);
  // Reads commands until "exit" or the end of the input.
  void run(std::istream& in, std::ostream& out);
  HeadlessSession& session() { return *session_; }
  bool exited() const { return exited_; }

  static std::vector<std::string> words(const std::string& args);
  static double number(const std::string& word);

 private:
  void addBuiltins();

  HeadlessSessionFactory factory_;
  std::unique_ptr<HeadlessSession> session_;
  std::map<std::string, Handler> handlers_;
  bool exited_ = false;
};

}  // namespace engine
