/*
 * Registers functions that mount content roots, runs the queued ones and checks what was mounted,
 * in which order and with which error. Registering only queues a root; MountRegisteredContent then
 * calls the functions in order until one fails. The test functions write to a shared log, which
 * shows which of them ran.
 */
#include "EngineTestHelpers.h"
#include "UObject/ContentMount.h"

#include <gtest/gtest.h>

namespace
{
// Mount functions are plain functions, so they report to the test through this log.
TArray<FString>& MountLog()
{
	static TArray<FString> Log;
	return Log;
}

bool MountFirst(FString&)
{
	MountLog().Add("First");
	return true;
}

bool MountBroken(FString& OutError)
{
	MountLog().Add("Broken");
	// The function gives only its own reason; the caller puts "Content /Broken/: " in front of it.
	OutError = "/Broken/Maps/Level: cannot register the map";
	return false;
}

bool MountAfterBroken(FString&)
{
	MountLog().Add("AfterBroken");
	return true;
}

bool MountSilentFailure(FString&)
{
	// OutError stays untouched, so the caller has to supply a message of its own.
	return false;
}

TEST(ContentMountTest, RootsMountOnceInOrderAndAFailureStopsWithItsReason)
{
	// The log is static and outlives a test, so it is emptied before its exact content is
	// compared.
	MountLog().Empty();
	ASSERT_TRUE(RegisterContentMount("/MountFirst/", &MountFirst));
	ASSERT_TRUE(RegisterContentMount("/Broken/", &MountBroken));
	ASSERT_TRUE(RegisterContentMount("/AfterBroken/", &MountAfterBroken));

	FString Error;
	EXPECT_FALSE(MountRegisteredContent(Error));
	EXPECT_EQ(Error, FString("Content /Broken/: /Broken/Maps/Level: cannot register the map"));
	EXPECT_EQ(MountLog(), TArray<FString>({"First", "Broken"}));
	EXPECT_TRUE(IsContentMounted("/MountFirst/"));
	EXPECT_FALSE(IsContentMounted("/Broken/"));
	EXPECT_FALSE(IsContentMounted("/AfterBroken/"));

	// The roots after the failure are still queued; the failed one is not tried again.
	Error = FString();
	EXPECT_TRUE(MountRegisteredContent(Error));
	EXPECT_TRUE(Error.IsEmpty());
	// Only AfterBroken is new: First, already mounted, does not run a second time.
	EXPECT_EQ(MountLog(), TArray<FString>({"First", "Broken", "AfterBroken"}));
	EXPECT_TRUE(IsContentMounted("/AfterBroken/"));
	EXPECT_FALSE(IsContentMounted("/Broken/"));
}

TEST(ContentMountTest, AFailureWithoutAReasonStillSaysWhichRoot)
{
	ASSERT_TRUE(RegisterContentMount("/Silent/", &MountSilentFailure));
	FString Error;
	EXPECT_FALSE(MountRegisteredContent(Error));
	EXPECT_EQ(Error, FString("Content /Silent/: could not be mounted"));
}

TEST(ContentMountTest, BadRootsAreRefused)
{
	// Registering is enough to take a root; it need not be mounted for the second registration
	// below to be refused.
	ASSERT_TRUE(RegisterContentMount("/Taken/", &MountFirst));
	struct FCase
	{
		const char* What;
		const TCHAR* Root;
		FContentMountFunction Mount;
	};
	const FCase Cases[] = {
		{"no root", nullptr, &MountFirst},
		{"empty root", "", &MountFirst},
		{"only a slash", "/", &MountFirst},
		{"no leading slash", "Game/", &MountFirst},
		{"no trailing slash", "/Game", &MountFirst},
		{"a path below a root", "/Game/Maps/", &MountFirst},
		{"a root taken", "/Taken/", &MountFirst},
		{"no function", "/NoFunction/", nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_FALSE(RegisterContentMount(Case.Root, Case.Mount));
	}
	EXPECT_FALSE(IsContentMounted("/NoFunction/"));
	EXPECT_FALSE(IsContentMounted(nullptr));
}
}
