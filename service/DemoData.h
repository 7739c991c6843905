#pragma once

#include <cstdint>
#include <string>

#include "service/ServiceInspector.h"
#include "service/ServiceSeeder.h"

namespace standin {

// The demo's sample community: members living with breast cancer who share small things,
// with photos, reactions, friends, exercise results and a mood history. Seeded once, into an
// empty store, with times counted back from now.
class DemoData {
 public:
  // The account a person signs in with in the demo.
  static constexpr const char* kDemoEmail = "sanne@demo.mivara.nl";

  // Every sample account gets `randomDigest` as its password digest, so none can be signed in
  // to until a password is set for the demo account on purpose.
  static void seed(ServiceSeeder& seeder, const std::string& randomDigest);

  // Another member likes the demo account's newest post, so that the demo shows a new
  // reaction; false when the demo account has no post or nobody else is there.
  static bool reactToDemoAccount(ServiceSeeder& seeder, const ServiceInspector& stored);

  // "YYYY-MM-DD hh:mm:ss" of the local time `minutes` ago.
  static std::string minutesAgo(std::int64_t minutes);
};

}  // namespace standin
