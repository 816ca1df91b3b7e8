#include "LaunchEngineLoop.h"

#include <gtest/gtest.h>

namespace
{
// Every test runs in a started engine, as game code does.
class FEngineEnvironment : public testing::Environment
{
public:
	void SetUp() override
	{
		FString Error;
		ASSERT_TRUE(FEngineLoop::PreInit(Error)) << *Error;
	}
};
}

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	testing::AddGlobalTestEnvironment(new FEngineEnvironment());
	return RUN_ALL_TESTS();
}
