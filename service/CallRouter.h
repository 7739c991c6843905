#pragma once

#include <string>
#include <vector>

#include "service/AccountCalls.h"
#include "service/CallContext.h"
#include "service/ExerciseCalls.h"
#include "service/FormFields.h"
#include "service/FriendCalls.h"
#include "service/PostCalls.h"
#include "service/ReactionCalls.h"
#include "service/UploadCalls.h"

namespace standin {

// An answer on its way out, apart from the transport.
struct HttpAnswer {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
};

// Sends each address of the web service to the calls that answer it.
class CallRouter {
 public:
  explicit CallRouter(CallContext context);

  // Whether a path after the base address is one of the service's data scripts.
  static bool isDataScript(const std::string& script);

  HttpAnswer dataCall(const std::string& script, const FormFields& fields);
  HttpAnswer upload(const FormFields& query, const std::vector<unsigned char>& body);
  // `rest` is the path after "uploads/", already percent-decoded.
  HttpAnswer download(const std::string& rest);
  // The two pages the app opens in the browser; 404 for any other name.
  HttpAnswer page(const std::string& script);

  AccountCalls& accounts() { return accounts_; }

 private:
  CallContext c_;
  AccountCalls accounts_;
  PostCalls posts_;
  ReactionCalls reactions_;
  FriendCalls friends_;
  ExerciseCalls exercises_;
  UploadCalls uploads_;
};

}  // namespace standin
