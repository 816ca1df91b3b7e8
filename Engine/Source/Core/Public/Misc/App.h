#pragma once

#include "CoreTypes.h"

// The project-name buffer. It starts as the engine's default; the primary game module's
// static initialiser overwrites it before the engine's main function runs.
extern CORE_API TCHAR GInternalProjectName[64];

class CORE_API FApp
{
public:
	static const TCHAR* GetProjectName() { return GInternalProjectName; }
};
