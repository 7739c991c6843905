#pragma once

#include <cstdint>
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
  Answer handle(const FormFields& query, const std::vector<unsigned char>& body);

 private:
  bool namedByCaller(PictureKind kind, std::int64_t callerId, const std::string& name) const;

  CallContext c_;
};

}  // namespace standin
