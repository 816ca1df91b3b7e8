#pragma once

#include "CoreMinimal.h"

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
