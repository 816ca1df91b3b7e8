#include "LaunchEngineLoop.h"

#include "Engine/Engine.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "UObject/ReflectionBuilder.h"

bool FEngineLoop::PreInit(FString& OutError)
{
	const FName ProjectName(FApp::GetProjectName());
	IModuleInterface* GameModule = FModuleManager::Get().LoadModule(ProjectName);
	if (!GameModule || !GameModule->IsGameModule())
	{
		OutError = FString::Printf("No primary game module named \"%s\" is linked into this program", FApp::GetProjectName());
		return false;
	}
	ProcessNewlyLoadedUObjects();
	InitEngineGlobals();
	return true;
}
