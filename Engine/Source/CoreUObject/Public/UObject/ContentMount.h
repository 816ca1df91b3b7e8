#pragma once

#include "CoreMinimal.h"

// Content is built into the program rather than read from disk: each content root ("/Game/")
// registers the function that makes its assets, classes and levels, and the engine mounts the
// registered roots at start-up, once the reflected classes exist and before the settings that name
// content are read. A mount function reports what it could not make; the engine stops then.
using FContentMountFunction = bool (*)(FString& OutError);

// Queues a root for the next MountRegisteredContent. False, and nothing is queued, for a root that
// is not a path ("/Name/") or that is already registered, or without a function.
COREUOBJECT_API bool RegisterContentMount(const TCHAR* RootPath, FContentMountFunction Mount);

// A static record in a content module: registers its root when the program starts.
struct COREUOBJECT_API FRegisterContentMount
{
	FRegisterContentMount(const TCHAR* RootPath, FContentMountFunction Mount);
};

// Mounts every registered root that has not been mounted yet, in registration order. Each root is
// mounted once, whether it succeeds or not; false, with "Content <root>: <reason>", at the first that
// fails, and the roots after it stay queued.
COREUOBJECT_API bool MountRegisteredContent(FString& OutError);

COREUOBJECT_API bool IsContentMounted(const TCHAR* RootPath);
