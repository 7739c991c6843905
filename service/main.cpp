// mivara-service: the stand-in web service as a program, for the local demo.
//
//   mivara-service --port P --data DIR
//
// SIGUSR1 (`kill -USR1 PID`) lets another member like the demo account's newest post, so the
// demo can show a reaction coming in.
//
// Seeds Dutch sample members, posts, photos, reactions, friends and mood entries on the first
// start, prints the base address and answers until interrupted. The demo account's password
// is never built in: it is taken from the environment (MIVARA_DEMO_PASSWORD) when set, and so
// is the token that the Facebook stand-in accepts (MIVARA_FACEBOOK_TOKEN).

#include <openssl/evp.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "service/DemoData.h"
#include "service/Service.h"

namespace {

std::string md5Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(digits[digest[i] >> 4]);
    out.push_back(digits[digest[i] & 0xf]);
  }
  return out;
}

// A digest no one knows the password of, for accounts nobody should sign in to.
std::string randomDigest() {
  std::random_device device;
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 32; ++i) out.push_back(digits[device() & 0xf]);
  return out;
}

int usage() {
  std::cerr << "gebruik: mivara-service --port P --data MAP\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = -1;
  std::string dataDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--port") {
      port = std::atoi(argv[i + 1]);
    } else if (option == "--data") {
      dataDir = argv[i + 1];
    } else {
      return usage();
    }
  }
  if (argc % 2 == 0 || port < 0 || port > 65535 || dataDir.empty()) return usage();

  // Handled by sigwait below; blocked before any thread starts so every thread inherits it.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // The store holds password digests and health texts: owner-only, like the app's own store.
  umask(0077);

  try {
    namespace fs = std::filesystem;
    if (!fs::exists(dataDir)) {
      fs::create_directories(dataDir);
    }
    standin::ServiceOptions options;
    options.databasePath = (fs::path(dataDir) / "service.db").string();
    options.port = port;
    options.keepRequestLog = false;
    standin::Service service(options);
    // Bound before the store is touched: a second start on a port in use stops here, at once.
    service.start();

    if (!service.stored().userByEmail(standin::DemoData::kDemoEmail)) {
      service.seed().inOneTransaction(
          [&] { standin::DemoData::seed(service.seed(), randomDigest()); });
    }
    const auto demo = service.stored().userByEmail(standin::DemoData::kDemoEmail);
    const char* password = std::getenv("MIVARA_DEMO_PASSWORD");
    if (demo && password != nullptr && *password != '\0') {
      service.seed().setPassword(demo->id, md5Hex(password));
    }
    if (const char* token = std::getenv("MIVARA_FACEBOOK_TOKEN"); token != nullptr) {
      service.facebook().setToken(token);
    }

    std::cout << "Mivara stand-in service: " << service.baseUrl() << "\n"
              << "Facebook stand-in: " << service.facebookBaseUrl() << "\n"
              << "Demo-account: " << standin::DemoData::kDemoEmail
              << (password != nullptr && *password != '\0'
                      ? " (wachtwoord uit MIVARA_DEMO_PASSWORD)"
                      : " (geen wachtwoord gezet: zet MIVARA_DEMO_PASSWORD om in te loggen)")
              << std::endl;

    int signal = 0;
    while (sigwait(&stopSignals, &signal) == 0 && signal == SIGUSR1) {
      const bool added = standin::DemoData::reactToDemoAccount(service.seed(), service.stored());
      std::cout << (added ? "Nieuwe reactie op de post van het demo-account.\n"
                          : "Geen post van het demo-account om op te reageren.\n")
                << std::flush;
    }
    service.stop();
  } catch (const std::exception& error) {
    std::cerr << "mivara-service: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
