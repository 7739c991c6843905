// The app's form encoder against the service's form parser: whatever names and values the app
// sends, the service reads back exactly those, in that order. And the service's parser on any
// body at all: what it reads, encoded again, reads back the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/FormEncoder.h"
#include "service/FormFields.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

std::string encoded(const Fields& fields) {
  engine::FormEncoder form;
  for (const auto& [name, value] : fields) form.add(name, value);
  return form.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  const Fields read = standin::FormFields::parse(raw).fields();
  if (standin::FormFields::parse(encoded(read)).fields() != read) std::abort();

  FuzzedDataProvider input(data, size);
  Fields sent;
  while (input.remaining_bytes() > 0 && sent.size() < 64) {
    std::string name = input.ConsumeRandomLengthString(64);
    std::string value = input.ConsumeRandomLengthString(1024);
    sent.emplace_back(std::move(name), std::move(value));
  }
  if (standin::FormFields::parse(encoded(sent)).fields() != sent) std::abort();
  return 0;
}
