#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

// Failure messages with every digit, so exact-comparison failures are readable. GoogleTest finds
// these printers by argument-dependent lookup in the global namespace.
inline void PrintTo(const FVector& V, std::ostream* Os)
{
	char Buffer[128];
	std::snprintf(Buffer, sizeof(Buffer), "(%.17g, %.17g, %.17g)", V.X, V.Y, V.Z);
	*Os << Buffer;
}

inline void PrintTo(const FRotator& R, std::ostream* Os)
{
	char Buffer[128];
	std::snprintf(Buffer, sizeof(Buffer), "(P=%.17g, Y=%.17g, R=%.17g)", R.Pitch, R.Yaw, R.Roll);
	*Os << Buffer;
}

inline void PrintTo(const FString& S, std::ostream* Os)
{
	*Os << '"' << *S << '"';
}

inline void ExpectVectorNear(const FVector& Actual, const FVector& Expected, double Tolerance)
{
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
	EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}

// The value of a reflected property read by its name, as content and front ends read it; null
// (and a failure) when the object's class has no such property.
template <typename T>
const T* PropertyValueByName(const UObject& Object, const TCHAR* Name)
{
	const FProperty* Property = Object.GetClass()->FindPropertyByName(FName(Name));
	EXPECT_NE(Property, nullptr) << Name;
	if (!Property)
	{
		return nullptr;
	}
	EXPECT_EQ(Property->GetSize(), static_cast<int32>(sizeof(T))) << Name;
	return static_cast<const T*>(Property->ContainerPtrToValuePtr(static_cast<const void*>(&Object)));
}
