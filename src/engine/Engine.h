#pragma once

// What the source file of nearly every component needs. Its header needs only Component.h.

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
