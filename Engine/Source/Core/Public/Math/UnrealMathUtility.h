#pragma once

#include "CoreTypes.h"
#include "Math/MathFwd.h"

#include <cmath>
#include <cstdlib>

#define UE_PI (3.1415926535897932)
#define UE_SMALL_NUMBER (1.e-8)
#define UE_KINDA_SMALL_NUMBER (1.e-4)

// Scalar helpers under the engine's names. Float overloads stay in single precision on purpose:
// gameplay code was tuned against those results, so nothing is widened behind its back.
struct FMath
{
	template <typename T>
	static constexpr T Min(const T A, const T B)
	{
		return A <= B ? A : B;
	}

	template <typename T>
	static constexpr T Max(const T A, const T B)
	{
		return A >= B ? A : B;
	}

	template <typename T>
	static constexpr T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}

	template <typename T>
	static constexpr T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}

	// With an inverted range (MinValue > MaxValue) the result is MaxValue unless X is below MinValue.
	template <typename T>
	static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
	}

	template <typename T>
	static constexpr T Abs(const T A)
	{
		return A < T(0) ? -A : A;
	}

	// -1, 0 or +1 in the argument's own type.
	template <typename T>
	static constexpr T Sign(const T A)
	{
		return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0));
	}

	template <typename T>
	static constexpr T Square(const T A)
	{
		return A * A;
	}

	static float Sqrt(float Value) { return std::sqrt(Value); }
	static double Sqrt(double Value) { return std::sqrt(Value); }
	static float Sin(float Value) { return std::sin(Value); }
	static double Sin(double Value) { return std::sin(Value); }
	static float Cos(float Value) { return std::cos(Value); }
	static double Cos(double Value) { return std::cos(Value); }
	static float Tan(float Value) { return std::tan(Value); }
	static double Tan(double Value) { return std::tan(Value); }
	static float Asin(float Value) { return std::asin(Value); }
	static double Asin(double Value) { return std::asin(Value); }
	static float Acos(float Value) { return std::acos(Value); }
	static double Acos(double Value) { return std::acos(Value); }
	static float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static double Atan2(double Y, double X) { return std::atan2(Y, X); }
	static float Fmod(float X, float Y) { return std::fmod(X, Y); }
	static double Fmod(double X, double Y) { return std::fmod(X, Y); }
	static float Pow(float A, float B) { return std::pow(A, B); }
	static double Pow(double A, double B) { return std::pow(A, B); }

	static bool IsNearlyEqual(float A, float B, float ErrorTolerance = float(UE_SMALL_NUMBER))
	{
		return Abs(A - B) <= ErrorTolerance;
	}
	static bool IsNearlyEqual(double A, double B, double ErrorTolerance = UE_SMALL_NUMBER)
	{
		return Abs(A - B) <= ErrorTolerance;
	}
	static bool IsNearlyZero(float Value, float ErrorTolerance = float(UE_SMALL_NUMBER))
	{
		return Abs(Value) <= ErrorTolerance;
	}
	static bool IsNearlyZero(double Value, double ErrorTolerance = UE_SMALL_NUMBER)
	{
		return Abs(Value) <= ErrorTolerance;
	}

	static constexpr float DegreesToRadians(float Degrees) { return Degrees * (float(UE_PI) / 180.0f); }
	static constexpr double DegreesToRadians(double Degrees) { return Degrees * (UE_PI / 180.0); }
	static constexpr float RadiansToDegrees(float Radians) { return Radians * (180.0f / float(UE_PI)); }
	static constexpr double RadiansToDegrees(double Radians) { return Radians * (180.0 / UE_PI); }

	// Truncation goes toward zero; floor and ceil toward the infinities. Every integer form returns
	// int32: the game only ever rounds values that fit.
	static constexpr int32 TruncToInt32(float Value) { return static_cast<int32>(Value); }
	static constexpr int32 TruncToInt32(double Value) { return static_cast<int32>(Value); }
	static constexpr int32 TruncToInt(float Value) { return TruncToInt32(Value); }
	static constexpr int32 TruncToInt(double Value) { return TruncToInt32(Value); }
	static int32 FloorToInt32(float Value) { return static_cast<int32>(std::floor(Value)); }
	static int32 FloorToInt32(double Value) { return static_cast<int32>(std::floor(Value)); }
	static int32 FloorToInt(float Value) { return FloorToInt32(Value); }
	static int32 FloorToInt(double Value) { return FloorToInt32(Value); }
	static int32 CeilToInt32(float Value) { return static_cast<int32>(std::ceil(Value)); }
	static int32 CeilToInt32(double Value) { return static_cast<int32>(std::ceil(Value)); }
	static int32 CeilToInt(float Value) { return CeilToInt32(Value); }
	static int32 CeilToInt(double Value) { return CeilToInt32(Value); }
	static float FloorToFloat(float Value) { return std::floor(Value); }
	static double FloorToDouble(double Value) { return std::floor(Value); }

	// Halves round up towards +infinity (-2.5 gives -2). The half is added in the argument's own
	// precision, so 0.49999997f rounds to 1 where the same value as a double rounds to 0.
	static int32 RoundToInt32(float Value)
	{
		const float Shifted = Value + 0.5f;
		return FloorToInt32(Shifted);
	}
	static int32 RoundToInt32(double Value) { return FloorToInt32(Value + 0.5); }
	static int32 RoundToInt(float Value) { return RoundToInt32(Value); }
	static int32 RoundToInt(double Value) { return RoundToInt32(Value); }

	template <typename T, typename U>
	static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
	{
		return static_cast<T>(A + Alpha * (B - A));
	}

	// Moves at InterpSpeed units per second and lands on Target itself once within one step.
	// Defined in Vector.h, which any caller needs for the return value anyway.
	static inline FVector VInterpConstantTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	static inline FVector VInterpTo_Constant(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	// Covers the fraction DeltaTime * InterpSpeed of the remaining distance each call.
	static inline FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);

	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		if (InterpSpeed <= 0.0f)
		{
			return Target;
		}
		const float Dist = Target - Current;
		if (Dist * Dist < float(UE_SMALL_NUMBER))
		{
			return Target;
		}
		const float DeltaMove = Dist * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
		return Current + DeltaMove;
	}

	static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		const float Dist = Target - Current;
		if (Dist * Dist < float(UE_SMALL_NUMBER))
		{
			return Target;
		}
		const float Step = InterpSpeed * DeltaTime;
		return Current + Clamp(Dist, -Step, Step);
	}

	// The C runtime generator, 15 bits whatever RAND_MAX is. The game never seeds it; only tests
	// and tools call RandInit.
	static int32 Rand() { return std::rand() & 0x7FFF; }
	static void RandInit(int32 Seed) { std::srand(static_cast<unsigned int>(Seed)); }

	// A draw of Rand() mapped to [0, 1] in single precision.
	static float DrawToUnit(int32 Draw) { return static_cast<float>(Draw) * (1.0f / 32767.0f); }
	static float FRand() { return DrawToUnit(Rand()); }

	// The index "min(trunc(Draw / 32767 * Count), Count - 1)" that RandHelper picks for a given draw,
	// with single-precision products (a draw of 513 out of 32767 entries picks 512).
	static int32 PickIndexFromDraw(int32 Draw, int32 Count)
	{
		return Count > 0 ? Min(TruncToInt32(DrawToUnit(Draw) * static_cast<float>(Count)), Count - 1) : 0;
	}

	// A random entry of an array of Count. Consumes no draw when Count is not positive.
	static int32 RandHelper(int32 Count) { return Count > 0 ? PickIndexFromDraw(Rand(), Count) : 0; }

	// Inclusive on both ends. Gameplay code that must reproduce a particular sequence spells out
	// its own formula over Rand() or FRand() instead of relying on this one.
	static int32 RandRange(int32 MinValue, int32 MaxValue)
	{
		const int32 Range = MaxValue - MinValue + 1;
		return Min(MinValue + TruncToInt32(FRand() * static_cast<float>(Range)), MaxValue);
	}
};
