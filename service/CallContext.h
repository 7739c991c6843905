#pragma once

#include "service/FaultPlan.h"
#include "service/PictureStore.h"
#include "service/ServiceClock.h"
#include "service/ServiceDatabase.h"
#include "service/SessionCheck.h"
#include "service/TokenSource.h"
#include "service/ValueForms.h"

namespace standin {

// What every group of calls works with; owned by the Service, lent to each group.
struct CallContext {
  ServiceDatabase& db;
  ServiceClock& clock;
  ValueForms& forms;
  TokenSource& tokens;
  SessionCheck& sessions;
  PictureStore& pictures;
  FaultPlan& faults;
};

}  // namespace standin
