#pragma once

// What nearly every screen and dialog is built from. The kit (ui/kit) and the rarer widgets are included one
// by one.
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/BusyIndicator.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/screen/EventScene.h"
#include "ui/widgets/BitmapToast.h"
#include "ui/widgets/CommonButton.h"
