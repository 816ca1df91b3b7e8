/*
 * Handlers record each call in Received; two of them then bind or destroy Other, so the pointers
 * they use must be set beforehand.
 */
#include "DelegateTestListener.h"

void UDelegateTestListener::OnValue(int32 Value)
{
	Received.Add(Value);
	if (SharedLog)
	{
		SharedLog->Add(Label);
	}
}

void UDelegateTestListener::BindOtherWhenCalled(int32 Value)
{
	OnValue(Value);
	Source->AddDynamic(Other, &UDelegateTestListener::OnValue);
}

void UDelegateTestListener::DestroyOtherWhenCalled(int32 Value)
{
	OnValue(Value);
	Other->MarkAsGarbage();
}

void UDelegateTestListener::OnText(FString Text)
{
	Received.Add(Text.Len());
}
