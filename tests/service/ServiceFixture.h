#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/HttpLib.h"
#include "service/Service.h"

namespace standin::test {

using Fields = std::vector<std::pair<std::string, std::string>>;

// A signed-in member: the account and the session pair that the app would hold.
struct Member {
  std::int64_t id = 0;
  std::string username;
  std::string uniqueuserid;
  std::string sessionid;
};

// A fresh service per test, in memory, with a fixed "now" and a plain HTTP client.
class ServiceFixture : public ::testing::Test {
 protected:
  static constexpr const char* kNow = "2024-03-05 12:00:00";

  void SetUp() override;
  void TearDown() override;

  // Percent-encodes like the app's form encoding ("+" for a blank).
  static std::string encode(const Fields& fields);
  // POSTs a form to a script and decodes the answer (null JSON when it is not JSON).
  nlohmann::json call(const std::string& script, const Fields& fields);
  httplib::Result post(const std::string& path, const std::string& body,
                       const std::string& contentType = "application/x-www-form-urlencoded");
  httplib::Result get(const std::string& path);

  // A member seeded straight into the store, with a session already open.
  Member member(const std::string& username);
  // The session fields in the order most calls send them.
  static Fields session(const Member& member) {
    return {{"sessionid", member.sessionid}, {"uniqueuserid", member.uniqueuserid}};
  }
  // `action` followed by the session pair and then `more`.
  static Fields withSession(const std::string& action, const Member& member, Fields more = {});

  static std::vector<unsigned char> photo(int width, int height);

  std::unique_ptr<Service> service;
  std::unique_ptr<httplib::Client> client;
};

}  // namespace standin::test
