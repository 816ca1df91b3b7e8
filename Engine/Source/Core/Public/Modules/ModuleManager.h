#pragma once

#include "CoreTypes.h"
#include "Misc/App.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

using FInitializeStaticallyLinkedModule = std::function<IModuleInterface*()>;

// Knows the modules linked into the program and loads them by name.
class CORE_API FModuleManager
{
public:
	static FModuleManager& Get();

	// Static initialisers of the modules call this; nothing is created until the module loads.
	void RegisterStaticallyLinkedModule(FName ModuleName, FInitializeStaticallyLinkedModule Initializer);
	// The module's object, made on first load; null for a name no module was linked under.
	IModuleInterface* LoadModule(FName ModuleName);
	IModuleInterface* GetModule(FName ModuleName) const;
	bool IsModuleLoaded(FName ModuleName) const { return GetModule(ModuleName) != nullptr; }
	bool ModuleExists(FName ModuleName) const;
	// Shuts the loaded modules down and destroys their objects, last loaded first.
	void UnloadModulesAtShutdown();

private:
	std::vector<std::pair<FName, FInitializeStaticallyLinkedModule>> StaticallyLinkedModules;
	std::vector<std::pair<FName, std::unique_ptr<IModuleInterface>>> LoadedModules;
};

template <typename ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName), [this] { return InitializeModule(); });
	}

	IModuleInterface* InitializeModule() { return new ModuleClass(); }
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName));

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// The project's primary game module also names the project, before the engine starts.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	struct FAutoSet##ModuleName \
	{ \
		FAutoSet##ModuleName() \
		{ \
			static_assert(sizeof(TEXT(#ModuleName)) <= sizeof(GInternalProjectName), "Project name too long"); \
			std::memcpy(GInternalProjectName, TEXT(#ModuleName), sizeof(TEXT(#ModuleName))); \
		} \
	} AutoSet##ModuleName; \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)
