// What the .cpp file of a screen usually needs of the engine. Headers include only what they name.
#pragma once

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Binder.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
