/*
 * Keeps a process-wide list of content roots and mounts them in order of registration. Roots are
 * registered first, commonly from static FRegisterContentMount objects, and MountRegisteredContent
 * then runs those not yet attempted. It stops at the first failure and reports the reason.
 */
#include "UObject/ContentMount.h"

#include <vector>

namespace
{
struct FContentRoot
{
	FString Path;
	FContentMountFunction Mount = nullptr;
	bool bAttempted = false;
	bool bMounted = false;
};

// Filled by static initialisers, so it must exist before the first of them runs.
std::vector<FContentRoot>& ContentRoots()
{
	static auto* Roots = new std::vector<FContentRoot>();
	return *Roots;
}

const FContentRoot* FindRoot(const FString& Path)
{
	for (const FContentRoot& Root : ContentRoots())
	{
		if (Root.Path == Path)
		{
			return &Root;
		}
	}
	return nullptr;
}

bool IsRootPath(const FString& Path)
{
	// Accepts exactly one named level: "/Game/" has length 6, and Mid(1, 4) gives "Game", which
	// holds no further slash.
	return Path.Len() > 2 && Path.StartsWith("/") && Path.EndsWith("/") && Path.Mid(1, Path.Len() - 2).Find("/") == INDEX_NONE;
}
}

bool RegisterContentMount(const TCHAR* RootPath, FContentMountFunction Mount)
{
	const FString Path(RootPath ? RootPath : "");
	if (!Mount || !IsRootPath(Path) || FindRoot(Path))
	{
		return false;
	}
	ContentRoots().push_back(FContentRoot{Path, Mount});
	return true;
}

FRegisterContentMount::FRegisterContentMount(const TCHAR* RootPath, FContentMountFunction Mount)
{
	RegisterContentMount(RootPath, Mount);
}

bool MountRegisteredContent(FString& OutError)
{
	// A mount function may register further roots, so the list is walked by index.
	for (size_t Index = 0; Index < ContentRoots().size(); ++Index)
	{
		if (ContentRoots()[Index].bAttempted)
		{
			continue;
		}
		// Set before the call, so a mount function that re-enters this loop does not run itself
		// again. A root that failed is not retried either.
		ContentRoots()[Index].bAttempted = true;
		FString Reason;
		const bool bMounted = ContentRoots()[Index].Mount(Reason);
		// Looked up afresh, because a registration made during the mount may have moved the
		// vector's elements.
		FContentRoot& Root = ContentRoots()[Index];
		Root.bMounted = bMounted;
		if (!bMounted)
		{
			OutError = "Content " + Root.Path + ": " + (Reason.IsEmpty() ? FString("could not be mounted") : Reason);
			return false;
		}
	}
	return true;
}

bool IsContentMounted(const TCHAR* RootPath)
{
	const FContentRoot* Root = FindRoot(FString(RootPath ? RootPath : ""));
	return Root && Root->bMounted;
}
