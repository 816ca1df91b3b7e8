#include "ReflectionTestObject.h"

int32 UReflectionTestObject::AddAndScale(int32 Amount, const FVector& Direction)
{
	LastAmount = Amount;
	Count += Amount;
	// Count already includes Amount: from the defaults, 2 and X 1 give 8.5, cut to 8.
	return static_cast<int32>(Count * Scale + Direction.X);
}

float UReflectionTestObject::GetScale() const
{
	return Scale;
}
