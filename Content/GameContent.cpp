/*
 * Makes the content of "/Game/" in one pass, with one builder that collects the failures of all
 * groups.
 */
#include "GameContent.h"

#include "ContentBuilder.h"
#include "UObject/ContentMount.h"

namespace
{
bool MountGameContent(FString& OutError)
{
	FContentBuilder Content;
	MakeAudioAssets(Content);
	MakeInputAssets(Content);
	MakeBridgeMeshes(Content);
	MakeDisplayAssets(Content);
	MakePlayerAssets(Content);
	MakePooledAssets(Content);
	MakeFrameworkClasses(Content);
	MakeGameManagerClass(Content);
	MakeBridgeClasses(Content);
	MakeDisplayClass(Content);
	MakeCameraClass(Content);
	MakePlayerClass(Content);
	MakePooledClasses(Content);
	MakeSpawnerClass(Content);
	MakeMenuTitleClass(Content);
	MakeMainMenuMap(Content);
	MakeInGameMap(Content);
	return Content.Finish(OutError);
}

// Constructed during static initialisation, which registers the mount function without a call from
// elsewhere.
FRegisterContentMount GameContentMount("/Game/", &MountGameContent);
}
