#include "Misc/App.h"

// Constant-initialised, so it holds the default before any dynamic static initialiser runs.
TCHAR GInternalProjectName[64] = TEXT("UnrealGame");
