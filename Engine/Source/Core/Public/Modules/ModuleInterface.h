/*
 * Gives a module's object its lifecycle hooks as virtual functions with empty or permissive
 * defaults, so a module overrides just the ones it needs.
 */
#pragma once

#include "CoreTypes.h"

// A module's object: what the module manager keeps for a loaded module.
class CORE_API IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	virtual void StartupModule() {}
	virtual void PreUnloadCallback() {}
	virtual void PostLoadCallback() {}
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};

class CORE_API FDefaultModuleImpl : public IModuleInterface
{
};

class CORE_API FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	// The one answer that differs from FDefaultModuleImpl, which inherits false.
	virtual bool IsGameModule() const override { return true; }
};
