#include "Item.h"

#include "engine/platform/Files.h"

namespace pack {

std::string Item::Payload() const { return payloadFile ? engine::ReadFile(*payloadFile).value() : payload; }

}  // namespace pack
