#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "service/CallRouter.h"
#include "service/DeadlineServer.h"
#include "service/FacebookStandIn.h"
#include "service/FaultPlan.h"
#include "service/PictureStore.h"
#include "service/RequestLog.h"
#include "service/ServiceClock.h"
#include "service/ServiceDatabase.h"
#include "service/ServiceInspector.h"
#include "service/ServiceSeeder.h"
#include "service/SessionCheck.h"
#include "service/TokenSource.h"
#include "service/ValueForms.h"

namespace standin {

struct ServiceOptions {
  std::string databasePath;  // "" : everything in memory, gone with the Service
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  // Tests read the log; a long-running demo turns it off so memory does not grow with use.
  bool keepRequestLog = true;
  ClientTimes clientTimes;
  // Told why a call failed: its script and action and the error's own text, never the request,
  // which may hold a password digest, the session pair or health texts. Standard error unless
  // given.
  std::function<void(const std::string& line)> reportFailure;
};

// The stand-in web service: the service side of the app's web API on loopback, in a thread of
// its own. Tests make one per case; the demo program runs one over a file store.
//
// Addresses below baseUrl(): the data scripts ("account.php", "posts.php", ...), "upload.php",
// "uploads/<folder>/<name>", "wachtwoordvergeten.php", "uitschrijven.php"; and below
// facebookBaseUrl() the Graph stand-in's "me/feed" and "me/photos".
class Service {
 public:
  explicit Service(ServiceOptions options = {});
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // Binds and starts answering; throws std::runtime_error when the address cannot be bound.
  // A Service starts once: after stop() it cannot start again.
  void start();
  // Lets held calls go, stops answering and joins the thread. Safe to call twice.
  void stop();
  bool isRunning() const;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>/", ending with "/" as the app's `hostname` does.
  std::string baseUrl() const;
  std::string facebookBaseUrl() const { return baseUrl() + "graph/"; }

  ServiceSeeder& seed() { return seeder_; }
  const ServiceInspector& stored() const { return inspector_; }
  RequestLog& requests() { return log_; }
  FaultPlan& faults() { return faults_; }
  ServiceClock& clock() { return clock_; }
  FacebookStandIn& facebook() { return facebook_; }
  void setValueForms(ValueForms::Mode mode) { forms_.setMode(mode); }
  void setNewAccountsActive(bool active) { router_.accounts().setNewAccountsActive(active); }

 private:
  // A POST's body is read here, against the service's own limit (the library would refuse any
  // form over 8 KiB), then handled like any other call.
  void receive(const httplib::Request& request, httplib::Response& response,
               const httplib::ContentReader& reader);
  void handle(const httplib::Request& request, httplib::Response& response);
  HttpAnswer route(const httplib::Request& request, const LoggedRequest& logged);
  HttpAnswer facebookCall(const httplib::Request& request, const std::string& endpoint,
                          const LoggedRequest& logged);
  LoggedRequest logEntry(const httplib::Request& request) const;
  void reportFailure(const std::string& line) const;

  ServiceOptions options_;
  ServiceDatabase db_;
  ServiceClock clock_;
  ValueForms forms_;
  TokenSource tokens_;
  SessionCheck sessions_;
  PictureStore pictures_;
  FaultPlan faults_;
  CallRouter router_;
  ServiceSeeder seeder_;
  ServiceInspector inspector_;
  RequestLog log_;
  FacebookStandIn facebook_;
  std::unique_ptr<DeadlineServer> server_;
  std::thread thread_;
  int port_ = 0;
  bool stopped_ = false;
};

}  // namespace standin
