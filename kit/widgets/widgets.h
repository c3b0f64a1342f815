#pragma once

// Everything that a scene's screens are built from. Start reading at interface.h and placement.h.
#include "kit/widgets/buttons.h"
#include "kit/widgets/flourishes.h"
#include "kit/widgets/interface.h"
#include "kit/widgets/labels.h"
#include "kit/widgets/meters.h"
#include "kit/widgets/pictures.h"
#include "kit/widgets/placement.h"
#include "kit/widgets/settings_menu.h"
#include "kit/widgets/standard_panels.h"
