/*
 * Binds listener objects to a multicast delegate, broadcasts integers and checks who was called,
 * in which order and with what value. Listeners write their label to the fixture's log and keep
 * the values they receive. The cases cover repeated bindings, binding or destroying a listener in
 * the middle of a broadcast, and names that lead to no usable handler.
 */
#include "DelegateTestListener.h"

#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
class DelegateTest : public testing::Test
{
protected:
	// The listener gets raw pointers to the fixture's log and delegate, so it must not be called
	// once the test is over.
	UDelegateTestListener* MakeListener(const TCHAR* Label)
	{
		UDelegateTestListener* Listener = NewObject<UDelegateTestListener>();
		Listener->Label = Label;
		Listener->SharedLog = &Log;
		Listener->Source = &Delegate;
		return Listener;
	}

	FTestIntDelegate Delegate;
	TArray<FString> Log;
};

TEST_F(DelegateTest, HandlersRunInBindingOrderAndEachBindingCounts)
{
	UDelegateTestListener* A = MakeListener("A");
	UDelegateTestListener* B = MakeListener("B");
	Delegate.AddDynamic(A, &UDelegateTestListener::OnValue);
	Delegate.AddDynamic(B, &UDelegateTestListener::OnValue);
	// A second binding of the same object and function is kept, not merged, so A runs twice for
	// one broadcast.
	Delegate.AddDynamic(A, &UDelegateTestListener::OnValue);

	Delegate.BroadcastDynamicMulticast(7);

	// Synchronous: everything has run by the time the broadcast returns.
	EXPECT_EQ(Log, (TArray<FString>{"A", "B", "A"}));
	EXPECT_EQ(A->Received, (TArray<int32>{7, 7}));
	EXPECT_EQ(B->Received, (TArray<int32>{7}));
}

TEST_F(DelegateTest, HandlerBoundDuringBroadcastFirstRunsAtTheNext)
{
	UDelegateTestListener* Binder = MakeListener("Binder");
	UDelegateTestListener* Late = MakeListener("Late");
	Binder->Other = Late;
	Delegate.AddDynamic(Binder, &UDelegateTestListener::BindOtherWhenCalled);

	Delegate.BroadcastDynamicMulticast(1);
	EXPECT_EQ(Log, (TArray<FString>{"Binder"}));

	Log.Empty();
	Delegate.BroadcastDynamicMulticast(2);
	EXPECT_EQ(Log, (TArray<FString>{"Binder", "Late"}));
}

TEST_F(DelegateTest, DestroyedObjectsAreSkippedAndDroppedOnTheNextBinding)
{
	UDelegateTestListener* Killer = MakeListener("Killer");
	UDelegateTestListener* Victim = MakeListener("Victim");
	UDelegateTestListener* Survivor = MakeListener("Survivor");
	Killer->Other = Victim;
	Delegate.AddDynamic(Killer, &UDelegateTestListener::DestroyOtherWhenCalled);
	Delegate.AddDynamic(Victim, &UDelegateTestListener::OnValue);
	Delegate.AddDynamic(Survivor, &UDelegateTestListener::OnValue);

	Delegate.BroadcastDynamicMulticast(3);
	// Killer runs first and destroys Victim before its turn, so Victim never logs.
	EXPECT_EQ(Log, (TArray<FString>{"Killer", "Survivor"}));
	EXPECT_EQ(Delegate.NumBindings(), 3);

	Delegate.AddDynamic(Survivor, &UDelegateTestListener::OnValue);
	// Adding a binding clears out the dead one: three, less Victim, plus the new Survivor binding
	// is three again.
	EXPECT_EQ(Delegate.NumBindings(), 3);
	EXPECT_FALSE(Delegate.Contains(Victim, "OnValue"));
}

TEST_F(DelegateTest, BindingsWithoutAFittingFunctionAreSkipped)
{
	UDelegateTestListener* Listener = MakeListener("Listener");
	Delegate.AddByName(Listener, "NoSuchFunction");
	Delegate.AddByName(Listener, "OnText");
	Delegate.AddByName(Listener, "OnValue");
	Delegate.AddByName(nullptr, "OnValue");

	Delegate.BroadcastDynamicMulticast(4);

	EXPECT_EQ(Listener->Received, (TArray<int32>{4}));
	// Of the four calls, only the one with a null object leaves no binding. The two unusable names
	// still count, although broadcasting skips them.
	EXPECT_EQ(Delegate.NumBindings(), 3);
}

TEST(DelegateNameTest, AddDynamicBindsTheTextAfterTheLastScope)
{
	EXPECT_EQ(TrimmedMemberFunctionName("&UDelegateTestListener::OnValue"), "OnValue");
	EXPECT_EQ(TrimmedMemberFunctionName("&Outer::Inner::OnValue"), "OnValue");
	// With no scope in the text, the whole of it is the name.
	EXPECT_EQ(TrimmedMemberFunctionName("OnValue"), "OnValue");
}
}
