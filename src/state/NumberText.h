#pragma once
// NumberText.h: the data files' strict number reading lives in the engine, which the
// catalogue reader shares; the loaders of this layer use it by these names.
#include "engine/NumberText.h"

using engine::ParseFloat32;
using engine::ParseInt32;
using engine::StripBlanks;
