#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/CallContext.h"
#include "service/FormFields.h"

namespace standin {

// "upload.php": a JPEG body with `type`, `uniqueuserid`, `sessionid` and `filename` in the
// query. The app never reads the answer but counts a non-2xx status as a failed upload, so a
// refusal is sent with an error status as well as an "ERROR" body.
class UploadCalls {
 public:
  struct Answer {
    int httpStatus = 200;
    nlohmann::json body;
  };

  explicit UploadCalls(CallContext context) : c_(context) {}

  // A post or exercise picture is accepted only under a name that one of the caller's saved
  // records gives (they are uploaded after the record); a profile picture under any plain name
  // that is not another member's, and it becomes the caller's profile photo.
  //
  // The store's lock is held for the checks and for the writes, not while the picture is
  // decoded and resized: that is the slow part, and every other call would wait on it. The
  // checks run again before the writes, as the record may have gone meanwhile.
  Answer handle(const FormFields& query, const std::vector<unsigned char>& body);

  // The step at which tests can hold an upload (FaultPlan::pauseAt), while it decodes.
  static constexpr const char* kDecodingStep = "decoding";

 private:
  // The refusal of an upload by this caller under this name, if it is refused.
  std::optional<Answer> refusal(std::int64_t callerId, PictureKind kind,
                                const std::string& name) const;
  bool namedByCaller(PictureKind kind, std::int64_t callerId, const std::string& name) const;

  CallContext c_;
};

}  // namespace standin
