// The test server library comes in through this header only, so its own warnings never count
// against ours.
#pragma once
#pragma GCC system_header

#include <httplib.h>
