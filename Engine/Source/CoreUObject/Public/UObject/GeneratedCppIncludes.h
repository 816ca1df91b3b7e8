#pragma once

// Everything the header tool's generated files call.
#include "Delegates/DelegateCombinations.h"
#include "UObject/Class.h"
#include "UObject/EventDispatch.h"
#include "UObject/Package.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/UObjectGlobals.h"
