/*
 * Checks that the game's module names the project and loads by name as a game module, that a
 * second load returns the same pointer while an unknown name gives null, and that the engine's
 * plain default module is no game module.
 */
#include "Misc/App.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
TEST(GameModuleTest, ProjectNameIsTheGameFromTheStart)
{
	// Written by the module's static initialiser, before the engine's main function.
	EXPECT_STREQ(FApp::GetProjectName(), "Pellmar");
}

TEST(GameModuleTest, LoadingByNameGivesAGameModule)
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule("Pellmar");
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	EXPECT_EQ(FModuleManager::Get().LoadModule("Pellmar"), Module);
	EXPECT_EQ(FModuleManager::Get().LoadModule("NoSuchModule"), nullptr);
}

TEST(GameModuleTest, PlainDefaultModuleIsNotAGameModule)
{
	const FDefaultModuleImpl PlainModule;
	EXPECT_FALSE(PlainModule.IsGameModule());
}
}
