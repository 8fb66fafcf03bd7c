// The Qt cursor shape that stands for a TCursor value.
#pragma once

#include <Qt>

#include "platform/forms/screen.h"

Qt::CursorShape CursorShape(TCursor cursor);
