/*
 * Creates modules on demand from registered initializers and owns them until shutdown. LoadModule
 * looks a name up among the registrations and adds the started module to a second list, which
 * UnloadModulesAtShutdown empties from the back.
 */
#include "Modules/ModuleManager.h"

#include <algorithm>

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Manager;
	return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName ModuleName, FInitializeStaticallyLinkedModule Initializer)
{
	StaticallyLinkedModules.emplace_back(ModuleName, std::move(Initializer));
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
	if (IModuleInterface* Loaded = GetModule(ModuleName))
	{
		return Loaded;
	}
	const auto Linked = std::find_if(StaticallyLinkedModules.begin(), StaticallyLinkedModules.end(),
		[&](const auto& Entry) { return Entry.first == ModuleName; });
	if (Linked == StaticallyLinkedModules.end())
	{
		return nullptr;
	}
	std::unique_ptr<IModuleInterface> Module(Linked->second());
	if (!Module)
	{
		return nullptr;
	}
	// The module joins the list only after its startup, so modules it loads from StartupModule
	// stand earlier in the list and are shut down after it.
	Module->StartupModule();
	IModuleInterface* Result = Module.get();
	LoadedModules.emplace_back(ModuleName, std::move(Module));
	return Result;
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	for (const auto& [Name, Module] : LoadedModules)
	{
		if (Name == ModuleName)
		{
			return Module.get();
		}
	}
	return nullptr;
}

bool FModuleManager::ModuleExists(FName ModuleName) const
{
	return std::any_of(StaticallyLinkedModules.begin(), StaticallyLinkedModules.end(),
		[&](const auto& Entry) { return Entry.first == ModuleName; });
}

void FModuleManager::UnloadModulesAtShutdown()
{
	while (!LoadedModules.empty())
	{
		// Taken off the list before its callbacks run, so GetModule no longer finds it; it is
		// destroyed at the end of each pass.
		std::unique_ptr<IModuleInterface> Module = std::move(LoadedModules.back().second);
		LoadedModules.pop_back();
		Module->PreUnloadCallback();
		Module->ShutdownModule();
	}
}
