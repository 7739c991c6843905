/*
 * Gives each test its own running service with an HTTP client connected to it, and the helpers
 * that seed members and build forms. A typical request runs from withSession() through call(),
 * which encodes the fields, posts them and parses the answer. The service and client exist from
 * SetUp on, so helpers that use them cannot run earlier.
 */
#include "tests/service/ServiceFixture.h"

#include <cctype>

#include "service/DemoPictures.h"

namespace standin::test {

void ServiceFixture::SetUp() {
  service = std::make_unique<Service>();
  // Set before start(), so that no request is handled under another time.
  service->clock().setNow(kNow);
  service->start();
  client = std::make_unique<httplib::Client>("127.0.0.1", service->port());
}

void ServiceFixture::TearDown() {
  // The client goes first, so its connection is gone before the service stops.
  client.reset();
  service->stop();
}

std::string ServiceFixture::encode(const Fields& fields) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (const auto& [name, value] : fields) {
    // A non-empty output marks a later field; this holds even after an empty name, which still
    // writes its "=".
    if (!out.empty()) out.push_back('&');
    for (const std::string* part : {&name, &value}) {
      for (const char c : *part) {
        // isalnum() is undefined for negative values, which a plain char may give for UTF-8 bytes.
        // As unsigned, "é" is C3 A9 and becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
          out.push_back(c);
        } else if (c == ' ') {
          out.push_back('+');
        } else {
          out.push_back('%');
          out.push_back(digits[byte >> 4]);
          out.push_back(digits[byte & 0xf]);
        }
      }
      // Compares addresses, not text, so a value equal to its name still gets no second "=".
      if (part == &name) out.push_back('=');
    }
  }
  return out;
}

httplib::Result ServiceFixture::post(const std::string& path, const std::string& body,
                                     const std::string& contentType) {
  return client->Post(path.c_str(), body, contentType.c_str());
}

httplib::Result ServiceFixture::get(const std::string& path) {
  return client->Get(path.c_str());
}

nlohmann::json ServiceFixture::call(const std::string& script, const Fields& fields) {
  const auto result = post("/" + script, encode(fields));
  if (!result) return nullptr;
  // The last argument turns off exceptions: text that is not JSON gives a discarded value.
  return nlohmann::json::parse(result->body, nullptr, false);
}

Member ServiceFixture::member(const std::string& username) {
  UserSeed seed;
  seed.username = username;
  // Derived from the name, so tests can look a member up by address.
  seed.email = username + "@voorbeeld.nl";
  seed.password = "5f933566e6a228758725650790720349";
  const auto user = service->seed().createUser(seed);
  return {user.id, username, user.uniqueuserid, service->seed().openSession(user.id)};
}

Fields ServiceFixture::withSession(const std::string& action, const Member& member, Fields more) {
  Fields fields = {{"action", action}};
  for (auto& field : session(member)) fields.push_back(std::move(field));
  for (auto& field : more) fields.push_back(std::move(field));
  return fields;
}

std::vector<unsigned char> ServiceFixture::photo(int width, int height) {
  return DemoPictures::gradient(width, height, {117, 190, 233}, {253, 186, 77}, {255, 255, 255});
}

}  // namespace standin::test
