/*
 * Native event bodies append their names to Log and ClearLog empties it, which shows whether a
 * native body ran.
 */
#include "ContentTestObject.h"

void UContentTestObject::PlayAnim_Implementation(bool bIsHitAnim)
{
	Log.Add(FString::Printf("native PlayAnim %s", bIsHitAnim ? "hit" : "step"));
}

int32 UContentTestObject::ScoreFor_Implementation(int32 Points, const FVector& Where) const
{
	Log.Add("native ScoreFor");
	return Health * Points + static_cast<int32>(Where.X);
}

void UContentTestObject::ClearLog()
{
	Log.Empty();
}
