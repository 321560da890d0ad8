#pragma once

#include "localserver/Script.h"

namespace localserver {

/// Counts a watched advert towards unlocking the puzzle "jigsawId", once the caller's token has been checked.
Reply CountJigsawAdvert(Call& call);

}  // namespace localserver
