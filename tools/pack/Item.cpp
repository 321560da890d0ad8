/*
 * Loads an asset's bytes from disk or memory, and renews the version whenever `SetPayload`
 * replaces them.
 */
#include "Item.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

namespace pack {

std::string Item::Payload() const { return payloadFile ? engine::ReadFile(*payloadFile).value() : payload; }

void Item::SetPayload(std::string bytes) {
  payload = std::move(bytes);
  version = engine::HashOf(payload);
}

}  // namespace pack
