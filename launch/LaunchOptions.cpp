/*
 * Turns the command line into launch settings in a single pass from left to right, stopping at the
 * first argument it cannot accept. The hostname is not set here, as it comes from the environment.
 */
#include "launch/LaunchOptions.h"

namespace mivara {

const char* LaunchOptions::usage() {
  return "usage: mivara [--headless] [--device MODEL:WIDTHxHEIGHT] [--documents DIR] "
         "[--temporary DIR]\n"
         "  --headless   read commands on standard input, answer one JSON line each\n"
         "  --device     the phone to stand in for: its model name and pixel size, for example\n"
         "               iPhone:1170x2532 (a model name beginning \"iP\" is an Apple device)\n"
         "  --documents  the folder that keeps the sign-in and data between runs\n"
         "               (default ~/.local/share/mivara/documents)\n"
         "  --temporary  the folder for this run's downloads (default: a fresh one)\n"
         "  --help       print this and stop\n"
         "  MIVARA_HOSTNAME in the environment sets the web service's base address\n";
}

// Fields are written as their options are met, so after an error out may be partly filled. When an
// option is repeated, the last one counts.
std::optional<std::string> LaunchOptions::parse(const std::vector<std::string>& args,
                                                LaunchOptions& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i onto it, so the loop does not read it again
    // as an option. With --device at index 0 and its value at 1, i becomes 1 here and the loop
    // goes on at 2.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      // Parsing goes on after --help, so a bad argument later on still gives an error.
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--device") {
      auto v = value();
      if (!v || !engine::DeviceProfile::parse(*v, out.device))
        return "--device needs MODEL:WIDTHxHEIGHT";
    } else if (a == "--documents") {
      auto v = value();
      if (!v || v->empty()) return "--documents needs a directory";
      out.documents = *v;
    } else if (a == "--temporary") {
      auto v = value();
      if (!v || v->empty()) return "--temporary needs a directory";
      out.temporary = *v;
    } else {
      return "unknown argument: " + a;
    }
  }
  return std::nullopt;
}

}  // namespace mivara
