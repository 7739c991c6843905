/*
 * Picks one of two fixed Dutch texts by comparing with kCutOff: 15 gives kFewComplaints, 16 gives
 * kComplaints.
 */
#include "app/results/SelfTestVerdict.h"

namespace mivara {

const char* SelfTestVerdict::verdictFor(int total) {
  return total < kCutOff ? kFewComplaints : kComplaints;
}

std::string SelfTestVerdict::scoreLine(std::string_view score) {
  return "Jouw score op de CES-D test is: " + std::string(score) + " punten";
}

}  // namespace mivara
