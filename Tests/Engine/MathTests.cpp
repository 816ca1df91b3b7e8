/*
 * Fixes the results of the math types to known numbers: rounding, interpolation, random draws,
 * vectors, rotations, transforms and colours. Most tests walk a table of cases and name the case
 * in the failure message. Where a result must be reproduced bit for bit, such as an interpolation
 * step, the comparison is exact; where sines and cosines are involved, a small tolerance is used.
 * Rotations are checked against quaternions built separately from axis and angle. The random tests
 * share the state of the C generator, which their fixture seeds and resets.
 */
#include "CoreMinimal.h"
#include "EngineTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

// googletest finds this by argument-dependent lookup, which does not look into the unnamed
// namespace below, so it has to stay outside it.
static void PrintTo(const FQuat& Q, std::ostream* Os)
{
	// Seventeen significant digits tell any two doubles apart. A number takes at most 24
	// characters that way, so four of them with the labels fit well within the buffer.
	char Buffer[160];
	std::snprintf(Buffer, sizeof(Buffer), "(X=%.17g, Y=%.17g, Z=%.17g, W=%.17g)", Q.X, Q.Y, Q.Z, Q.W);
	*Os << Buffer;
}

namespace
{
// Allows for rounding in sines and cosines: the cosine of a double nearest to 90 degrees is about
// 6e-17 and not 0.
constexpr double RotationTolerance = 1e-12;

// Built from axis and angle, independently of the rotator conversion.
FQuat YawQuat(double Degrees)
{
	return FQuat(FVector(0.0, 0.0, 1.0), FMath::DegreesToRadians(Degrees));
}
FQuat PitchQuat(double Degrees)
{
	// Positive pitch lifts +X towards +Z, which is a negative turn about +Y.
	return FQuat(FVector(0.0, 1.0, 0.0), -FMath::DegreesToRadians(Degrees));
}
FQuat RollQuat(double Degrees)
{
	// A positive roll tips +Z towards +Y, while a positive right-handed turn about +X takes +Z to
	// -Y, hence the minus sign.
	return FQuat(FVector(1.0, 0.0, 0.0), -FMath::DegreesToRadians(Degrees));
}

// ---------------------------------------------------------------------------------------------
// Rounding and truncation

struct FRoundingCase
{
	double Value;
	// Drops the fraction, so it moves towards zero: -2.75 gives -2, where the floor is -3.
	int32 Trunc;
	int32 Floor;
	int32 Ceil;
	// The floor of the value plus one half, so ties go up and not away from zero: 7.5 gives 8, but
	// -7.5 gives -7 and -2.5 gives -2.
	int32 Round;
};

// Every value is exact in single precision, so the float and double overloads must agree.
constexpr FRoundingCase RoundingCases[] = {
	{7.5, 7, 7, 8, 8},
	{6.25, 6, 6, 7, 6},
	{-2.5, -2, -3, -2, -2},
	{0.5, 0, 0, 1, 1},
	{-0.5, 0, -1, 0, 0},
	{-7.5, -7, -8, -7, -7},
	{-0.25, 0, -1, 0, 0},
	{-2.75, -2, -3, -2, -3},
	{2.75, 2, 2, 3, 3},
	{-3.0, -3, -3, -3, -3},
	{0.0, 0, 0, 0, 0},
};

TEST(FMathRoundingTest, IntegerConversionsOfFloatsAndDoubles)
{
	for (const FRoundingCase& Case : RoundingCases)
	{
		SCOPED_TRACE(Case.Value);
		const float AsFloat = static_cast<float>(Case.Value);

		EXPECT_EQ(FMath::TruncToInt32(AsFloat), Case.Trunc);
		EXPECT_EQ(FMath::TruncToInt(AsFloat), Case.Trunc);
		EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc);
		EXPECT_EQ(FMath::FloorToInt32(AsFloat), Case.Floor);
		EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor);
		EXPECT_EQ(FMath::CeilToInt(AsFloat), Case.Ceil);
		EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil);
		EXPECT_EQ(FMath::RoundToInt(AsFloat), Case.Round);
		EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round);
		// The rounding functions that keep a floating-point type must agree with the integer ones.
		EXPECT_EQ(FMath::FloorToFloat(AsFloat), static_cast<float>(Case.Floor));
		EXPECT_EQ(FMath::FloorToDouble(Case.Value), static_cast<double>(Case.Floor));
	}
}

TEST(FMathRoundingTest, RoundAddsTheHalfInTheArgumentsOwnPrecision)
{
	// 0.49999997f + 0.5f rounds to exactly 1.0f; in double the sum stays below 1.
	const float JustBelowHalf = 0.49999997f;
	EXPECT_EQ(FMath::RoundToInt(JustBelowHalf), 1);
	// Widening keeps the value as it is, and the sum of about 0.99999997 has floor 0. An overload
	// for float that went through double would give 0 above as well.
	EXPECT_EQ(FMath::RoundToInt(static_cast<double>(JustBelowHalf)), 0);
}

// ---------------------------------------------------------------------------------------------
// Interpolation

struct FVectorInterpCase
{
	const char* Name;
	FVector Current;
	FVector Target;
	float DeltaTime;
	// Units per second for the constant-speed functions; for the others, a rate that is multiplied
	// by the delta time to give the fraction of the distance covered.
	float InterpSpeed;
	FVector Expected;
};

TEST(FMathInterpTest, VInterpToConstant)
{
	// The single-precision product 600.0f * 0.016f, neither 9.6 nor 600 * double(0.016f).
	const double FloatStep = 9.6000003814697266;
	// The step is speed times delta time, and the result never passes the target. In the diagonal
	// row the distance is (3, 4, 0) with length 5 and the step is 2.5, so half the way is added:
	// (1 + 1.5, 1 + 2, 1). The snap over a tiny distance still needs a speed above zero.
	const FVectorInterpCase Cases[] = {
		{"distance equal to the step arrives", FVector(2.0, -3.0, 0.0), FVector(2.0, -3.0, 12.0), 0.5f, 24.0f,
			FVector(2.0, -3.0, 12.0)},
		// 0.2 + (0.9 - 0.2) is not 0.9 in double, so only returning Target itself passes.
		{"distance below the step gives Target itself", FVector(0.2, 0.0, 0.0), FVector(0.9, 0.0, 0.0), 1.0f, 10.0f,
			FVector(0.9, 0.0, 0.0)},
		{"zero speed stays at Current", FVector(1.0, 2.0, 3.0), FVector(100.0, 0.0, 0.0), 0.016f, 0.0f,
			FVector(1.0, 2.0, 3.0)},
		{"negative speed stays at Current", FVector(1.0, 2.0, 3.0), FVector(100.0, 0.0, 0.0), 0.016f, -5.0f,
			FVector(1.0, 2.0, 3.0)},
		{"zero delta time stays at Current", FVector(1.0, 2.0, 3.0), FVector(100.0, 0.0, 0.0), 0.0f, 500.0f,
			FVector(1.0, 2.0, 3.0)},
		{"tiny distance snaps to Target", FVector(0.0, 0.0, 0.0), FVector(1e-9, 0.0, 0.0), 0.016f, 100.0f,
			FVector(1e-9, 0.0, 0.0)},
		{"tiny distance at zero speed does not snap", FVector(0.0, 0.0, 0.0), FVector(1e-9, 0.0, 0.0), 0.016f, 0.0f,
			FVector(0.0, 0.0, 0.0)},
		{"long move covers speed times delta time", FVector(0.0, 0.0, 0.0), FVector(1000.0, 0.0, 0.0), 0.016f, 600.0f,
			FVector(FloatStep, 0.0, 0.0)},
		{"long move along negative Y", FVector(0.0, 0.0, 0.0), FVector(0.0, -1000.0, 0.0), 0.016f, 600.0f,
			FVector(0.0, -FloatStep, 0.0)},
		{"diagonal move keeps the direction", FVector(1.0, 1.0, 1.0), FVector(4.0, 5.0, 1.0), 1.0f, 2.5f,
			FVector(2.5, 3.0, 1.0)},
	};
	for (const FVectorInterpCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The two names must behave the same, so every row runs through both, compared exactly.
		EXPECT_EQ(FMath::VInterpTo_Constant(Case.Current, Case.Target, Case.DeltaTime, Case.InterpSpeed), Case.Expected);
		EXPECT_EQ(FMath::VInterpConstantTo(Case.Current, Case.Target, Case.DeltaTime, Case.InterpSpeed), Case.Expected);
	}
}

TEST(FMathInterpTest, VInterpTo)
{
	// Here the step is a fraction of the remaining distance, limited to 1. Unlike the
	// constant-speed version, a speed of zero or less jumps to the target. The jump limit applies
	// to the squared distance: 0.009 squared is 8.1e-5 and jumps, two offsets of 0.007 give 9.8e-5
	// and jump, 0.011 gives 1.21e-4 and moves by only 1 percent.
	const FVectorInterpCase Cases[] = {
		{"zero speed jumps", FVector(1.0, 2.0, 3.0), FVector(10.0, 20.0, 30.0), 0.1f, 0.0f, FVector(10.0, 20.0, 30.0)},
		{"negative speed jumps", FVector(1.0, 2.0, 3.0), FVector(10.0, 20.0, 30.0), 0.1f, -1.0f,
			FVector(10.0, 20.0, 30.0)},
		{"squared distance under 1e-4 jumps", FVector(1.0, 1.0, 1.0), FVector(1.009, 1.0, 1.0), 0.01f, 1.0f,
			FVector(1.009, 1.0, 1.0)},
		{"squared distance under 1e-4 off axis jumps", FVector(0.0, 0.0, 0.0), FVector(0.007, 0.007, 0.0), 0.01f, 1.0f,
			FVector(0.007, 0.007, 0.0)},
		{"squared distance just over 1e-4 moves", FVector(0.0, 0.0, 0.0), FVector(0.011, 0.0, 0.0), 0.01f, 1.0f,
			FVector(0.0001099999975413084, 0.0, 0.0)},
		{"fraction of exactly one arrives", FVector(1.0, 2.0, 3.0), FVector(5.0, -6.0, 7.0), 0.5f, 2.0f,
			FVector(5.0, -6.0, 7.0)},
		{"fraction above one is clamped", FVector(1.0, 2.0, 3.0), FVector(5.0, -6.0, 7.0), 1.0f, 10.0f,
			FVector(5.0, -6.0, 7.0)},
		// The fraction 0.005f * 5.0f is formed in single precision; in double it would give
		// 2.4999999441206455.
		{"2.5 percent step", FVector(0.0, 0.0, 0.0), FVector(100.0, 0.0, 0.0), 0.005f, 5.0f,
			FVector(2.4999998509883881, 0.0, 0.0)},
		// A slide step at 60 frames per second: (1/60.f) * 50.0f rounds to 0.833333373f; the double
		// product would give 83.333337679505348.
		{"single-precision fraction of a frame", FVector(0.0, 0.0, 0.0), FVector(100.0, 0.0, 0.0), 1.0f / 60.0f, 50.0f,
			FVector(83.333337306976318, 0.0, 0.0)},
		{"zero delta time stays", FVector(1.0, 2.0, 3.0), FVector(5.0, -6.0, 7.0), 0.0f, 5.0f, FVector(1.0, 2.0, 3.0)},
	};
	for (const FVectorInterpCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(FMath::VInterpTo(Case.Current, Case.Target, Case.DeltaTime, Case.InterpSpeed), Case.Expected);
	}
}

struct FFloatInterpCase
{
	const char* Name;
	float Current;
	float Target;
	float DeltaTime;
	float InterpSpeed;
	float Expected;
};

TEST(FMathInterpTest, FInterpTo)
{
	// The limit for a jump is much tighter than for vectors: a distance of 0.00005 squares to
	// 2.5e-9, under 1e-8. The downward row moves a quarter of -4, from 3 to 2.
	const FFloatInterpCase Cases[] = {
		{"zero speed jumps", 1.0f, 8.0f, 0.1f, 0.0f, 8.0f},
		{"negative speed jumps", 1.0f, 8.0f, 0.1f, -2.0f, 8.0f},
		{"squared distance under 1e-8 jumps", 1.0f, 1.00005f, 0.001f, 1.0f, 1.00005f},
		// In single precision throughout; widening to double and back gives 0.276000023f.
		{"fraction of the distance", 0.0f, 5.75f, 0.016f, 3.0f, 0.275999993f},
		{"moves towards a lower target", 3.0f, -1.0f, 0.25f, 1.0f, 2.0f},
		{"fraction above one is clamped", 0.25f, 8.0f, 1.0f, 5.0f, 8.0f},
		{"zero delta time stays", 0.25f, 8.0f, 0.0f, 5.0f, 0.25f},
	};
	for (const FFloatInterpCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(FMath::FInterpTo(Case.Current, Case.Target, Case.DeltaTime, Case.InterpSpeed), Case.Expected);
	}
}

TEST(FMathInterpTest, FInterpConstantTo)
{
	// The step is limited in both directions: 0.5 * 2 allows 1 unit up, so 1 becomes 2, and 0.25 *
	// 4 allows 1 unit down, so 3 becomes 2. With zero speed the step is 0 and nothing moves.
	const FFloatInterpCase Cases[] = {
		{"squared distance under 1e-8 jumps", 1.0f, 1.00005f, 0.001f, 1.0f, 1.00005f},
		{"within one step arrives", 1.0f, 3.0f, 1.0f, 5.0f, 3.0f},
		{"limited to one step", 1.0f, 3.0f, 0.5f, 2.0f, 2.0f},
		{"limited to one step downwards", 3.0f, -1.0f, 0.25f, 4.0f, 2.0f},
		{"zero speed stays", 3.0f, -1.0f, 0.25f, 0.0f, 3.0f},
	};
	for (const FFloatInterpCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(FMath::FInterpConstantTo(Case.Current, Case.Target, Case.DeltaTime, Case.InterpSpeed), Case.Expected);
	}
}

TEST(FMathInterpTest, LerpScalarsAndVectors)
{
	// The last argument is the share of the way from the first value to the second: 2 + 0.25 * 8 =
	// 4. It also works downwards, and for vectors each component is blended alone.
	EXPECT_DOUBLE_EQ(FMath::Lerp(2.0, 10.0, 0.25), 4.0);
	EXPECT_FLOAT_EQ(FMath::Lerp(10.0f, 2.0f, 0.5f), 6.0f);
	EXPECT_EQ(FMath::Lerp(FVector(0.0, 4.0, -8.0), FVector(8.0, 0.0, 8.0), 0.75), FVector(6.0, 1.0, 4.0));
}

// ---------------------------------------------------------------------------------------------
// Scalar helpers

TEST(FMathTest, ClampMinMaxSignAbs)
{
	struct FClampCase
	{
		double X;
		double Min;
		double Max;
		double Expected;
	};
	// Both bounds belong to the range, so 0 and 1 come back unchanged.
	const FClampCase Cases[] = {
		{-1.0, 0.0, 1.0, 0.0},
		{0.5, 0.0, 1.0, 0.5},
		{2.0, 0.0, 1.0, 1.0},
		{0.0, 0.0, 1.0, 0.0},
		{1.0, 0.0, 1.0, 1.0},
	};
	for (const FClampCase& Case : Cases)
	{
		SCOPED_TRACE(Case.X);
		EXPECT_EQ(FMath::Clamp(Case.X, Case.Min, Case.Max), Case.Expected);
	}

	EXPECT_EQ(FMath::Min(3, -2), -2);
	EXPECT_EQ(FMath::Max(3, -2), 3);
	EXPECT_EQ(FMath::Sign(-4.5), -1.0);
	// Zero has a sign of its own, 0, and is not counted as positive.
	EXPECT_EQ(FMath::Sign(0.0), 0.0);
	EXPECT_EQ(FMath::Sign(7), 1);
	EXPECT_EQ(FMath::Abs(-3), 3);
	EXPECT_EQ(FMath::Abs(-2.5f), 2.5f);
	EXPECT_EQ(FMath::Square(-3.0), 9.0);
}

TEST(FMathTest, NearlyEqualUsesTheTightDefaultTolerance)
{
	// The default tolerance lies between 5e-9 and 1e-7, far tighter than the one the vector
	// comparisons use. A caller with coarser values has to pass a tolerance.
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0, 1.0 + 5e-9));
	EXPECT_FALSE(FMath::IsNearlyEqual(1.0, 1.0 + 1e-7));
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0, 1.001, 0.01));
	EXPECT_TRUE(FMath::IsNearlyZero(-5e-9));
	EXPECT_FALSE(FMath::IsNearlyZero(1e-6));
}

TEST(FMathTest, AngleConversions)
{
	EXPECT_DOUBLE_EQ(FMath::DegreesToRadians(180.0), UE_PI);
	EXPECT_DOUBLE_EQ(FMath::RadiansToDegrees(UE_PI / 2.0), 90.0);
	// The float overload works in single precision, so this allows a few units in the last place.
	EXPECT_FLOAT_EQ(FMath::DegreesToRadians(90.0f), static_cast<float>(UE_PI) / 2.0f);
}

// ---------------------------------------------------------------------------------------------
// Random draws

// Seeds the C generator for reproducible draws and afterwards leaves it as at program start
// (srand(1) is the unseeded state), so tests that run later see the usual sequence.
class FMathRandomTest : public ::testing::Test
{
protected:
	// The tests below seed again with this same number to replay the sequence, so the values must
	// be kept equal.
	void SetUp() override { FMath::RandInit(20240607); }
	void TearDown() override { FMath::RandInit(1); }
};

TEST(FMathPickIndexTest, MatchesTheSinglePrecisionFormula)
{
	struct FPickCase
	{
		// A raw draw from 0 to 32767, as the generator would return it, passed in so that no
		// random state is needed.
		int32 Draw;
		int32 Count;
		int32 Expected;
	};
	// Expected values are min(trunc(float(Draw) * (1.0f / 32767.0f) * float(Count)), Count - 1).
	const FPickCase Cases[] = {
		{0, 3, 0},
		{10922, 3, 0},
		{10923, 3, 1},
		{21844, 3, 1},
		// 21845 * 3 / 32767 is just over 2.
		{21845, 3, 2},
		{21846, 3, 2},
		// The top draw maps to exactly 1.0f and is capped to the last entry.
		{32767, 3, 2},
		{16383, 2, 0},
		{16384, 2, 1},
		{0, 1, 0},
		{32767, 1, 0},
		// Single precision loses the last unit here: exact arithmetic would give 513.
		{513, 32767, 512},
		{32767, 32767, 32766},
		{12345, 0, 0},
		{12345, -4, 0},
	};
	// The steps fall where the formula crosses a whole number: 10922 * 3 / 32767 is just under 1
	// and gives 0, 10923 is just over and gives 1. A count of 0 or less gives 0 although there is
	// no entry, so callers must check for an empty list themselves.
	for (const FPickCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "Draw " << Case.Draw << " of " << Case.Count);
		EXPECT_EQ(FMath::PickIndexFromDraw(Case.Draw, Case.Count), Case.Expected);
	}
}

TEST_F(FMathRandomTest, RandHelperPicksFromTheNextDraw)
{
	const int32 Counts[] = {1, 2, 3, 7, 100, 32767};
	// One draw for each entry of Counts; the two arrays and the loop below must keep the same
	// length.
	int32 Draws[6];
	for (int32& Draw : Draws)
	{
		Draw = FMath::Rand();
	}

	// Restarts the sequence, so the helper meets the draws recorded above. It must use exactly one
	// draw per call, or all later rows would be compared with the wrong draw.
	FMath::RandInit(20240607);
	for (int32 Index = 0; Index < 6; ++Index)
	{
		SCOPED_TRACE(Counts[Index]);
		EXPECT_EQ(FMath::RandHelper(Counts[Index]), FMath::PickIndexFromDraw(Draws[Index], Counts[Index]));
	}
}

TEST_F(FMathRandomTest, RandHelperOfNoEntriesConsumesNoDraw)
{
	// The first draw after seeding is the marker: if either empty call below used a draw, the next
	// one would no longer equal it.
	const int32 First = FMath::Rand();

	FMath::RandInit(20240607);
	EXPECT_EQ(FMath::RandHelper(0), 0);
	EXPECT_EQ(FMath::RandHelper(-3), 0);
	EXPECT_EQ(FMath::Rand(), First);
}

TEST_F(FMathRandomTest, DrawsStayInFifteenBits)
{
	bool bSawTopBit = false;
	for (int32 Index = 0; Index < 20000; ++Index)
	{
		const int32 Draw = FMath::Rand();
		ASSERT_GE(Draw, 0);
		ASSERT_LE(Draw, 32767);
		// Bit 14, worth 16384, is the highest of the fifteen. Seeing it set shows that the draws
		// use the upper half of the range and are not cut short.
		bSawTopBit |= (Draw & 0x4000) != 0;

		const float Unit = FMath::FRand();
		ASSERT_GE(Unit, 0.0f);
		// The upper bound is included, since the top draw maps to exactly 1. Code that scales this
		// to an index needs a cap.
		ASSERT_LE(Unit, 1.0f);
	}
	EXPECT_TRUE(bSawTopBit);
	EXPECT_EQ(FMath::DrawToUnit(0), 0.0f);
	EXPECT_EQ(FMath::DrawToUnit(32767), 1.0f);
}

TEST_F(FMathRandomTest, RandRangeIsInclusive)
{
	// Staying within the bounds is not enough: a range that left out an end would still pass the
	// limits, so both ends must turn up. The fixed seed makes the outcome the same on every run.
	bool bSawMin = false;
	bool bSawMax = false;
	for (int32 Index = 0; Index < 2000; ++Index)
	{
		const int32 Value = FMath::RandRange(-2, 2);
		ASSERT_GE(Value, -2);
		ASSERT_LE(Value, 2);
		bSawMin |= Value == -2;
		bSawMax |= Value == 2;
	}
	EXPECT_TRUE(bSawMin);
	EXPECT_TRUE(bSawMax);
	// A range of one value must not divide by zero or step outside.
	EXPECT_EQ(FMath::RandRange(5, 5), 5);
}

// ---------------------------------------------------------------------------------------------
// Vectors

TEST(FVectorTest, DefaultsAndConstants)
{
	EXPECT_EQ(FVector(), FVector(0.0, 0.0, 0.0));
	// A single number fills all three components.
	EXPECT_EQ(FVector(2.5), FVector(2.5, 2.5, 2.5));
	EXPECT_EQ(FVector::ZeroVector, FVector(0.0, 0.0, 0.0));
	EXPECT_EQ(FVector::OneVector, FVector(1.0, 1.0, 1.0));
	EXPECT_EQ(FVector(FVector2D(1.0, 2.0), 3.0), FVector(1.0, 2.0, 3.0));
}

TEST(FVectorTest, Arithmetic)
{
	// These values and their results are exact in binary, so the checks can demand equality.
	const FVector A(1.0, -2.0, 4.0);
	const FVector B(0.5, 3.0, -1.0);
	EXPECT_EQ(A + B, FVector(1.5, 1.0, 3.0));
	EXPECT_EQ(A - B, FVector(0.5, -5.0, 5.0));
	// Multiplies component by component, 1 * 0.5, -2 * 3 and 4 * -1. It is neither the dot nor the
	// cross product, which have operators of their own.
	EXPECT_EQ(A * B, FVector(0.5, -6.0, -4.0));
	EXPECT_EQ(A * 2.0, FVector(2.0, -4.0, 8.0));
	EXPECT_EQ(2.0 * A, FVector(2.0, -4.0, 8.0));
	EXPECT_EQ(A / 4.0, FVector(0.25, -0.5, 1.0));
	EXPECT_EQ(-A, FVector(-1.0, 2.0, -4.0));

	FVector C = A;
	C += B;
	EXPECT_EQ(C, A + B);
	C -= B;
	EXPECT_EQ(C, A);
	C *= 3.0;
	EXPECT_EQ(C, A * 3.0);
	C /= 3.0;
	EXPECT_EQ(C, A);
}

TEST(FVectorTest, ExactEqualityAgainstTolerance)
{
	const FVector A(1.0, 2.0, 3.0);
	// The operators == and != compare exactly, while Equals has a default tolerance between 1e-5
	// and 1e-3. Use Equals for computed positions.
	const FVector Close(1.0, 2.0, 3.0 + 1e-5);
	EXPECT_NE(A, Close);
	EXPECT_TRUE(A.Equals(Close));
	EXPECT_FALSE(A.Equals(FVector(1.0, 2.0, 3.001)));
	EXPECT_TRUE(A.Equals(FVector(1.0, 2.0, 3.001), 0.01));
}

TEST(FVectorTest, DotAndCrossAreRightHanded)
{
	const FVector X(1.0, 0.0, 0.0);
	const FVector Y(0.0, 1.0, 0.0);
	const FVector Z(0.0, 0.0, 1.0);
	// The operator ^ is the cross product and | the dot product. Both bind more weakly than + and
	// ==, so they need brackets inside larger expressions.
	EXPECT_EQ(X ^ Y, Z);
	EXPECT_EQ(Y ^ Z, X);
	EXPECT_EQ(Z ^ X, Y);
	EXPECT_EQ(Y ^ X, -Z);
	// Worked out: 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6 and 1 * 5 - 2 * 4 = -3.
	EXPECT_EQ(FVector::CrossProduct(FVector(1.0, 2.0, 3.0), FVector(4.0, 5.0, 6.0)), FVector(-3.0, 6.0, -3.0));
	EXPECT_EQ(FVector(1.0, 2.0, 3.0) | FVector(4.0, -5.0, 6.0), 12.0);
	EXPECT_EQ(FVector::DotProduct(FVector(1.0, 2.0, 3.0), FVector(4.0, -5.0, 6.0)), 12.0);
}

TEST(FVectorTest, SizesAndDistances)
{
	// 9 + 16 + 144 = 169, the square of 13. The 2D forms leave Z out: 9 + 16 = 25, the square of
	// 5.
	const FVector V(3.0, 4.0, 12.0);
	EXPECT_EQ(V.SizeSquared(), 169.0);
	EXPECT_EQ(V.Size(), 13.0);
	EXPECT_EQ(V.SizeSquared2D(), 25.0);
	EXPECT_EQ(V.Size2D(), 5.0);

	// The points are 3, 4 and 120 apart along the axes, so the large height difference would show
	// at once if it leaked into the 2D distance.
	const FVector A(1.0, 1.0, 100.0);
	const FVector B(4.0, 5.0, -20.0);
	EXPECT_EQ(FVector::Dist2D(A, B), 5.0);
	EXPECT_EQ(FVector::DistSquared(A, B), 9.0 + 16.0 + 14400.0);
	EXPECT_DOUBLE_EQ(FVector::Dist(A, B), std::sqrt(9.0 + 16.0 + 14400.0));
}

TEST(FVectorTest, SafeNormal)
{
	struct FNormalCase
	{
		const char* Name;
		FVector Input;
		// Compared with the squared length, not the length. At or near this limit a vector has no
		// usable direction and the result is zero rather than a division by almost nothing.
		double Tolerance;
		FVector Expected;
	};
	// With the limit at 1e-8, a length of 2e-4 squares to 4e-8 and is still normalized. In the
	// last row 0.5 squares to 0.25, under the custom limit of 1, so even a sizeable vector gives
	// zero.
	const FNormalCase Cases[] = {
		{"axis", FVector(0.0, -7.0, 0.0), UE_SMALL_NUMBER, FVector(0.0, -1.0, 0.0)},
		{"diagonal", FVector(3.0, 0.0, 4.0), UE_SMALL_NUMBER, FVector(0.6, 0.0, 0.8)},
		{"zero", FVector(0.0, 0.0, 0.0), UE_SMALL_NUMBER, FVector(0.0, 0.0, 0.0)},
		// The tolerance bounds the squared size: 1e-10 is under 1e-8.
		{"below tolerance", FVector(1e-5, 0.0, 0.0), UE_SMALL_NUMBER, FVector(0.0, 0.0, 0.0)},
		{"just above tolerance", FVector(2e-4, 0.0, 0.0), UE_SMALL_NUMBER, FVector(1.0, 0.0, 0.0)},
		{"custom tolerance", FVector(0.5, 0.0, 0.0), 1.0, FVector(0.0, 0.0, 0.0)},
	};
	for (const FNormalCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ExpectVectorNear(Case.Input.GetSafeNormal(Case.Tolerance), Case.Expected, RotationTolerance);
	}
}

TEST(FVectorTest, ZeroChecks)
{
	EXPECT_TRUE(FVector::ZeroVector.IsZero());
	// IsZero has no tolerance. The square of 1e-300 underflows to 0, so a check of the squared
	// length would wrongly call this vector zero.
	EXPECT_FALSE(FVector(0.0, 1e-300, 0.0).IsZero());
	// The nearly-zero check has a default tolerance between 5e-5 and 2e-4, wider than the one for
	// plain numbers above.
	EXPECT_TRUE(FVector(5e-5, -5e-5, 0.0).IsNearlyZero());
	EXPECT_FALSE(FVector(0.0, 0.0, 2e-4).IsNearlyZero());
}

TEST(FVectorTest, IndexingReadsAndWritesComponents)
{
	FVector V(1.0, 2.0, 3.0);
	EXPECT_EQ(V[0], 1.0);
	EXPECT_EQ(V[1], 2.0);
	EXPECT_EQ(V[2], 3.0);
	// Indexing gives a reference, so writing through it changes the vector itself.
	V[0] = -1.0;
	V[2] = 9.0;
	EXPECT_EQ(V, FVector(-1.0, 2.0, 9.0));
}

TEST(FVectorTest, ToStringUsesThreeDecimals)
{
	EXPECT_EQ(FVector(1.0, 2.0, 3.0).ToString(), "X=1.000 Y=2.000 Z=3.000");
	EXPECT_EQ(FVector(-0.5, 12.3456, 0.0).ToString(), "X=-0.500 Y=12.346 Z=0.000");
}

TEST(FVectorTest, RotationPointsAlongTheVector)
{
	// Yaw is the direction within the XY plane and pitch the lift out of it, so (2, 0, 2) gives a
	// pitch of 45 and (-1, -1, 0) a yaw of -135.
	EXPECT_TRUE(FVector(0.0, 5.0, 0.0).Rotation().Equals(FRotator(0.0, 90.0, 0.0), 1e-9));
	EXPECT_TRUE(FVector(2.0, 0.0, 2.0).Rotation().Equals(FRotator(45.0, 0.0, 0.0), 1e-9));
	EXPECT_TRUE(FVector(-1.0, -1.0, 0.0).Rotation().Equals(FRotator(0.0, -135.0, 0.0), 1e-9));
	// The roll has to be 0 for this round trip, since a direction holds no turn about itself.
	const FRotator Aim(-30.0, 110.0, 0.0);
	EXPECT_TRUE(Aim.Vector().Rotation().Equals(Aim, 1e-9));
}

TEST(FVector2DTest, Basics)
{
	const FVector2D A(3.0, -4.0);
	EXPECT_EQ(FVector2D(), FVector2D::ZeroVector);
	EXPECT_EQ(A.Size(), 5.0);
	EXPECT_EQ(A.SizeSquared(), 25.0);
	EXPECT_EQ(A + FVector2D(1.0, 1.0), FVector2D(4.0, -3.0));
	EXPECT_EQ(A - FVector2D(1.0, 1.0), FVector2D(2.0, -5.0));
	EXPECT_EQ(A * 2.0, FVector2D(6.0, -8.0));
	EXPECT_EQ(A / 2.0, FVector2D(1.5, -2.0));
	EXPECT_EQ(-A, FVector2D(-3.0, 4.0));
	EXPECT_NE(A, FVector2D(3.0, 4.0));
	EXPECT_TRUE(A.GetSafeNormal().Equals(FVector2D(0.6, -0.8), 1e-12));
	// In two dimensions the cross product is a single number, 1 * 1 - 0 * 0 here, positive when
	// the second vector lies anticlockwise of the first.
	EXPECT_EQ(FVector2D::CrossProduct(FVector2D(1.0, 0.0), FVector2D(0.0, 1.0)), 1.0);
}

// ---------------------------------------------------------------------------------------------
// Rotators and quaternions

struct FRotateCase
{
	const char* Name;
	// The constructor takes pitch, yaw, roll in that order, so FRotator(0.0, 90.0, 0.0) is a pure
	// yaw.
	FRotator Rotation;
	FVector Input;
	FVector Expected;
};

const FRotateCase RotateCases[] = {
	{"yaw 90 turns X to Y", FRotator(0.0, 90.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(0.0, 1.0, 0.0)},
	{"yaw -90 turns X to -Y", FRotator(0.0, -90.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(0.0, -1.0, 0.0)},
	{"yaw 180 turns X to -X", FRotator(0.0, 180.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(-1.0, 0.0, 0.0)},
	{"pitch 90 lifts X to Z", FRotator(90.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(0.0, 0.0, 1.0)},
	{"pitch -90 lowers X to -Z", FRotator(-90.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(0.0, 0.0, -1.0)},
	{"roll 90 tips Z to Y", FRotator(0.0, 0.0, 90.0), FVector(0.0, 0.0, 1.0), FVector(0.0, 1.0, 0.0)},
	{"yaw leaves Z alone", FRotator(0.0, 37.0, 0.0), FVector(0.0, 0.0, 2.0), FVector(0.0, 0.0, 2.0)},
	// Roll first (Z to Y), then yaw (Y to -X).
	{"roll then yaw", FRotator(0.0, 90.0, 90.0), FVector(0.0, 0.0, 1.0), FVector(-1.0, 0.0, 0.0)},
	// Roll first (Y to -Z), then pitch (-Z to X); the other order would leave -Z.
	{"roll then pitch", FRotator(90.0, 0.0, 90.0), FVector(0.0, 1.0, 0.0), FVector(1.0, 0.0, 0.0)},
	{"length is kept", FRotator(0.0, 90.0, 0.0), FVector(3.0, 0.0, 5.0), FVector(0.0, 3.0, 5.0)},
};

TEST(FRotatorTest, RotateAndUnrotate)
{
	for (const FRotateCase& Case : RotateCases)
	{
		SCOPED_TRACE(Case.Name);
		// The rotator and its quaternion must agree in both directions. The inverse checks start
		// from the expected vector and must arrive back at the input.
		ExpectVectorNear(Case.Rotation.RotateVector(Case.Input), Case.Expected, RotationTolerance);
		ExpectVectorNear(Case.Rotation.Quaternion().RotateVector(Case.Input), Case.Expected, RotationTolerance);
		ExpectVectorNear(Case.Rotation.UnrotateVector(Case.Expected), Case.Input, RotationTolerance);
		ExpectVectorNear(Case.Rotation.Quaternion().UnrotateVector(Case.Expected), Case.Input, RotationTolerance);
	}
}

// Shared by several tests, including a round trip through a quaternion. That one needs pitches
// strictly between -90 and 90: a pitch of 100 describes the same rotation as other angles with a
// pitch of 80 and would come back as those. The yaw of 725 covers whole turns.
const FRotator SampleRotators[] = {
	FRotator(0.0, 0.0, 0.0),
	FRotator(10.0, 20.0, 30.0),
	FRotator(-45.0, 170.0, -120.0),
	FRotator(80.0, -100.0, 45.0),
	FRotator(-5.0, 725.0, 0.0),
	FRotator(0.0, -90.0, 179.0),
};

TEST(FRotatorTest, VectorIsTheRotatedForwardAxis)
{
	ExpectVectorNear(FRotator(0.0, 90.0, 0.0).Vector(), FVector(0.0, 1.0, 0.0), RotationTolerance);
	ExpectVectorNear(FRotator(-90.0, 0.0, 0.0).Vector(), FVector(0.0, 0.0, -1.0), RotationTolerance);
	for (const FRotator& Rotator : SampleRotators)
	{
		SCOPED_TRACE(testing::PrintToString(Rotator));
		// Ties the direct formula for the forward direction to a full rotation of +X, so the two
		// cannot drift apart.
		ExpectVectorNear(Rotator.Vector(), Rotator.RotateVector(FVector(1.0, 0.0, 0.0)), RotationTolerance);
	}
}

TEST(FRotatorTest, QuaternionIsYawTimesPitchTimesRoll)
{
	for (const FRotator& Rotator : SampleRotators)
	{
		SCOPED_TRACE(testing::PrintToString(Rotator));
		// The rightmost factor acts first, so this rolls, then pitches, then yaws. The factors
		// come from the axis-angle helpers, so an error in the rotator conversion cannot cancel
		// itself out.
		const FQuat Composed = YawQuat(Rotator.Yaw) * PitchQuat(Rotator.Pitch) * RollQuat(Rotator.Roll);
		EXPECT_TRUE(FQuat(Rotator).Equals(Composed, RotationTolerance)) << testing::PrintToString(FQuat(Rotator));
	}
}

TEST(FRotatorTest, RoundTripThroughQuaternion)
{
	for (const FRotator& Rotator : SampleRotators)
	{
		SCOPED_TRACE(testing::PrintToString(Rotator));
		const FRotator Back = Rotator.Quaternion().Rotator();
		// Looser than the other checks, as the angles are recovered in degrees. Equals ignores
		// whole turns, so a yaw of 725 may come back as 5.
		EXPECT_TRUE(Back.Equals(Rotator, 1e-9)) << testing::PrintToString(Back);
		EXPECT_TRUE(FRotator(Rotator.Quaternion()).Equals(Rotator, 1e-9));
	}
}

TEST(FRotatorTest, RoundTripStraightUpOrDownKeepsTheRotation)
{
	// Only yaw minus (or plus) roll is defined here, so compare rotations rather than angles.
	const FRotator Cases[] = {
		FRotator(90.0, 30.0, 20.0),
		FRotator(-90.0, 10.0, 5.0),
		FRotator(90.0, -150.0, 0.0),
		FRotator(-90.0, 0.0, 170.0),
	};
	// Straight up, yaw and roll turn about the same line: pitch 90 with yaw 30 and roll 20 is the
	// same rotation as with yaw 10 and roll 0. Straight down they add up, so yaw 10 and roll 5
	// equal yaw 15.
	for (const FRotator& Rotator : Cases)
	{
		SCOPED_TRACE(testing::PrintToString(Rotator));
		const FRotator Back = Rotator.Quaternion().Rotator();
		// Compared exactly, so the conversion must return 90 or -90 itself and not a value just
		// short of it.
		EXPECT_EQ(Back.Pitch, Rotator.Pitch);
		EXPECT_TRUE(Back.Quaternion().Equals(Rotator.Quaternion(), 1e-9)) << testing::PrintToString(Back);
	}
}

TEST(FRotatorTest, AxisClampingAndNormalizing)
{
	struct FAxisCase
	{
		double Angle;
		double Clamped;
		double Normalized;
	};
	// ClampAxis gives [0, 360), NormalizeAxis (-180, 180].
	const FAxisCase Cases[] = {
		{0.0, 0.0, 0.0},
		{180.0, 180.0, 180.0},
		{-180.0, 180.0, 180.0},
		{190.0, 190.0, -170.0},
		{-190.0, 170.0, 170.0},
		{-90.0, 270.0, -90.0},
		{360.0, 0.0, 0.0},
		{540.0, 180.0, 180.0},
		{-540.0, 180.0, 180.0},
		{725.0, 5.0, 5.0},
		// -1e-20 + 360 rounds to 360 itself, which is outside [0, 360).
		{-1e-20, 0.0, 0.0},
	};
	// Half a turn is the case to watch: -180 and -540 both become 180, since the normalized range
	// leaves out -180. For 190 the two differ, 190 clamped and -170 normalized.
	for (const FAxisCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Angle);
		EXPECT_EQ(FRotator::ClampAxis(Case.Angle), Case.Clamped);
		EXPECT_EQ(FRotator::NormalizeAxis(Case.Angle), Case.Normalized);
	}
	// Every component is normalized on its own: 190 - 360 = -170, -540 + 720 = 180 and 725 - 720 =
	// 5.
	EXPECT_EQ(FRotator(190.0, -540.0, 725.0).GetNormalized(), FRotator(-170.0, 180.0, 5.0));
}

TEST(FRotatorTest, EqualsIgnoresWholeTurns)
{
	// Equals compares angles after removing whole turns, while != compares the stored numbers, so
	// 360 and 0 are equal in one sense and not in the other.
	EXPECT_TRUE(FRotator(0.0, 360.0, 0.0).Equals(FRotator::ZeroRotator));
	EXPECT_NE(FRotator(0.0, 360.0, 0.0), FRotator::ZeroRotator);
	EXPECT_TRUE(FRotator(-180.0, 0.0, 0.0).Equals(FRotator(180.0, 0.0, 0.0)));
	// The two lie on either side of the wrap but denote almost the same angle, as 359.99999 - 360
	// is -0.00001.
	EXPECT_TRUE(FRotator(0.0, 359.99999, 0.0).Equals(FRotator(0.0, -0.00001, 0.0)));
	EXPECT_FALSE(FRotator(0.0, 10.0, 0.0).Equals(FRotator(0.0, 10.1, 0.0)));
}

TEST(FQuatTest, ProductAppliesTheRightOperandFirst)
{
	// The same two quarter turns in either order send +X to different axes, so a product with its
	// operands swapped cannot pass both checks.
	const FQuat Yaw90(FRotator(0.0, 90.0, 0.0));
	const FQuat Pitch90(FRotator(90.0, 0.0, 0.0));
	// Pitch lifts X to Z, then yaw leaves Z alone.
	ExpectVectorNear((Yaw90 * Pitch90).RotateVector(FVector(1.0, 0.0, 0.0)), FVector(0.0, 0.0, 1.0), RotationTolerance);
	// Yaw turns X to Y, then pitch (about Y) leaves Y alone.
	ExpectVectorNear((Pitch90 * Yaw90).RotateVector(FVector(1.0, 0.0, 0.0)), FVector(0.0, 1.0, 0.0), RotationTolerance);
}

TEST(FQuatTest, InverseUndoesTheRotation)
{
	// An ordinary rotation with three unequal angles, so no symmetry can hide a wrong sign in the
	// inverse.
	const FQuat Q(FRotator(25.0, -70.0, 140.0));
	const FVector V(3.0, -1.0, 2.0);
	EXPECT_TRUE((Q * Q.Inverse()).Equals(FQuat::Identity, RotationTolerance));
	ExpectVectorNear(Q.Inverse().RotateVector(Q.RotateVector(V)), V, RotationTolerance);
	ExpectVectorNear(Q.UnrotateVector(Q.RotateVector(V)), V, RotationTolerance);
	ExpectVectorNear(Q.Inverse().RotateVector(V), Q.UnrotateVector(V), RotationTolerance);
}

TEST(FQuatTest, DefaultIsIdentity)
{
	EXPECT_EQ(FQuat(), FQuat::Identity);
	EXPECT_EQ(FQuat(FRotator::ZeroRotator), FQuat::Identity);
	// Exact on purpose: a rotation by nothing must not disturb even the last digit of a vector.
	EXPECT_EQ(FQuat::Identity.RotateVector(FVector(1.0, 2.0, 3.0)), FVector(1.0, 2.0, 3.0));
}

TEST(FQuatTest, Normalize)
{
	struct FNormalizeCase
	{
		FQuat Input;
		FQuat Expected;
	};
	// Each row is divided by its length: (1, 1, 1, 1) has length 2 and gives halves, (0, -3, 0, 4)
	// has length 5 and gives -0.6 and 0.8.
	const FNormalizeCase Cases[] = {
		{FQuat(0.0, 0.0, 0.0, 2.0), FQuat(0.0, 0.0, 0.0, 1.0)},
		{FQuat(1.0, 1.0, 1.0, 1.0), FQuat(0.5, 0.5, 0.5, 0.5)},
		{FQuat(0.0, -3.0, 0.0, 4.0), FQuat(0.0, -0.6, 0.0, 0.8)},
		// Too small to carry a direction: falls back to no rotation.
		{FQuat(0.0, 0.0, 0.0, 0.0), FQuat::Identity},
		{FQuat(1e-5, 0.0, 0.0, 0.0), FQuat::Identity},
	};
	for (const FNormalizeCase& Case : Cases)
	{
		SCOPED_TRACE(testing::PrintToString(Case.Input));
		// Normalize changes the object in place and so works on a copy; GetNormalized returns the
		// result and leaves its object alone.
		FQuat Q = Case.Input;
		Q.Normalize();
		EXPECT_TRUE(Q.Equals(Case.Expected, RotationTolerance)) << testing::PrintToString(Q);
		EXPECT_TRUE(Case.Input.GetNormalized().Equals(Case.Expected, RotationTolerance));
	}
}

TEST(FQuatTest, EqualsAcceptsEitherSign)
{
	const FQuat Q(FRotator(10.0, 20.0, 30.0));
	// A quaternion and its negative describe the same rotation, so they must compare as equal.
	// Flipping only some of the signs, as two lines below, gives a different rotation.
	EXPECT_TRUE(Q.Equals(-Q));
	EXPECT_FALSE(Q.Equals(FQuat(FRotator(10.0, 21.0, 30.0))));
	EXPECT_FALSE(Q.Equals(FQuat(-Q.X, -Q.Y, Q.Z, Q.W)));
}

// ---------------------------------------------------------------------------------------------
// Transforms

TEST(FTransformTest, DefaultIsIdentity)
{
	const FTransform Default;
	const FVector P(1.0, -2.0, 3.0);
	EXPECT_EQ(Default.TransformPosition(P), P);
	EXPECT_EQ(FTransform::Identity.TransformPosition(P), P);
	EXPECT_EQ(Default.GetScale3D(), FVector::OneVector);
	EXPECT_EQ(Default.GetRotation(), FQuat::Identity);
	EXPECT_EQ(Default.GetLocation(), FVector::ZeroVector);
}

TEST(FTransformTest, ConstructorsDefaultToUnitScale)
{
	// A lone vector is taken as the translation and not as the scale.
	const FTransform Moved(FVector(4.0, 5.0, 6.0));
	EXPECT_EQ(Moved.GetTranslation(), FVector(4.0, 5.0, 6.0));
	EXPECT_EQ(Moved.GetScale3D(), FVector::OneVector);
	EXPECT_EQ(Moved.GetRotation(), FQuat::Identity);

	const FTransform Turned(FRotator(0.0, 45.0, 0.0), FVector(1.0, 0.0, 0.0));
	EXPECT_EQ(Turned.GetScale3D(), FVector::OneVector);
	// The angle passes through a quaternion and back, so it is compared with a tolerance, while
	// the translation is stored as given.
	EXPECT_TRUE(Turned.Rotator().Equals(FRotator(0.0, 45.0, 0.0), 1e-9));
	EXPECT_EQ(Turned.GetLocation(), FVector(1.0, 0.0, 0.0));
}

TEST(FTransformTest, TransformPositionWithMirrorScale)
{
	// Scale (1, -1, 1) mirrors Y before the rotation; the translation is added last.
	const FTransform Mirror(FRotator(0.0, 90.0, 0.0), FVector(10.0, 0.0, 0.0), FVector(1.0, -1.0, 1.0));
	// Step by step: mirroring gives (1, -2, 3), the quarter turn takes (x, y) to (-y, x) and gives
	// (2, 1, 3), and the translation makes it (12, 1, 3). TransformVector leaves out the
	// translation. The inverses undo these steps in reverse order.
	const FVector P(1.0, 2.0, 3.0);
	ExpectVectorNear(Mirror.TransformPosition(P), FVector(12.0, 1.0, 3.0), RotationTolerance);
	ExpectVectorNear(Mirror.TransformVector(P), FVector(2.0, 1.0, 3.0), RotationTolerance);
	ExpectVectorNear(Mirror.InverseTransformPosition(FVector(12.0, 1.0, 3.0)), P, RotationTolerance);
	ExpectVectorNear(Mirror.InverseTransformVector(FVector(2.0, 1.0, 3.0)), P, RotationTolerance);
}

TEST(FTransformTest, InverseOfAFlattenedAxisIsZero)
{
	// Worked out: taking off the translation leaves (4, -2, 4), and dividing by the scale gives 2
	// and -1. The scale of Z is 0, so that axis gives 0 instead of a division by zero; the
	// original height cannot be recovered.
	const FTransform Flat(FQuat::Identity, FVector(0.0, 0.0, 5.0), FVector(2.0, 2.0, 0.0));
	EXPECT_EQ(Flat.InverseTransformPosition(FVector(4.0, -2.0, 9.0)), FVector(2.0, -1.0, 0.0));
}

TEST(FTransformTest, CompositionAppliesTheLeftOperandFirst)
{
	const FTransform Child(FRotator(0.0, 90.0, 0.0), FVector(1.0, 2.0, 3.0), FVector(2.0, 2.0, 2.0));
	const FTransform Parent(FRotator(0.0, 90.0, 0.0), FVector(10.0, 20.0, 30.0), FVector(1.0, -1.0, 1.0));

	// Child in the parent's space: the child's offset is scaled and rotated by the parent.
	const FTransform World = Child * Parent;
	ExpectVectorNear(World.GetScale3D(), FVector(2.0, -2.0, 2.0), RotationTolerance);
	EXPECT_TRUE(World.GetRotation().Equals(FQuat(FRotator(0.0, 180.0, 0.0)), RotationTolerance));
	// The child's offset (1, 2, 3) is mirrored to (1, -2, 3), turned to (2, 1, 3) and moved by
	// (10, 20, 30).
	ExpectVectorNear(World.GetTranslation(), FVector(12.0, 21.0, 33.0), RotationTolerance);

	const FTransform Swapped = Parent * Child;
	// The other order uses the other offset: (10, 20, 30) doubled is (20, 40, 60), turned it is
	// (-40, 20, 60), and adding (1, 2, 3) gives (-39, 22, 63).
	ExpectVectorNear(Swapped.GetTranslation(), FVector(-39.0, 22.0, 63.0), RotationTolerance);
}

TEST(FTransformTest, CompositionMatchesApplyingBothWithUniformScale)
{
	// The scales are uniform because only then does the product equal applying both in turn. An
	// uneven scale after a rotation can shear, which translation, rotation and scale per axis
	// cannot express.
	const FTransform Child(FRotator(20.0, -35.0, 10.0), FVector(5.0, -1.0, 2.0), FVector(0.5, 0.5, 0.5));
	const FTransform Parent(FRotator(-10.0, 120.0, 45.0), FVector(-3.0, 8.0, 1.0), FVector(3.0, 3.0, 3.0));
	const FTransform World = Child * Parent;
	// The origin tests the combined translation alone; the other points bring in rotation and
	// scale.
	const FVector Points[] = {FVector(0.0, 0.0, 0.0), FVector(1.0, 0.0, 0.0), FVector(-2.0, 7.0, 3.5)};
	for (const FVector& P : Points)
	{
		SCOPED_TRACE(testing::PrintToString(P));
		ExpectVectorNear(World.TransformPosition(P), Parent.TransformPosition(Child.TransformPosition(P)), 1e-9);
	}
	// The identity must be neutral on either side of the product.
	EXPECT_TRUE((Child * FTransform::Identity).Equals(Child, RotationTolerance));
	EXPECT_TRUE((FTransform::Identity * Child).Equals(Child, RotationTolerance));
}

// ---------------------------------------------------------------------------------------------
// Colours

TEST(FColorTest, NamedColours)
{
	struct FNamedColor
	{
		const char* Name;
		FColor Color;
		FColor Expected;
	};
	// Components run red, green, blue, alpha. Black is opaque, so it differs from Transparent only
	// in its alpha.
	const FNamedColor Cases[] = {
		{"White", FColor::White, FColor(255, 255, 255, 255)},
		{"Black", FColor::Black, FColor(0, 0, 0, 255)},
		{"Red", FColor::Red, FColor(255, 0, 0, 255)},
		{"Green", FColor::Green, FColor(0, 255, 0, 255)},
		{"Blue", FColor::Blue, FColor(0, 0, 255, 255)},
		{"Yellow", FColor::Yellow, FColor(255, 255, 0, 255)},
		{"Cyan", FColor::Cyan, FColor(0, 255, 255, 255)},
		{"Magenta", FColor::Magenta, FColor(255, 0, 255, 255)},
		{"Transparent", FColor::Transparent, FColor(0, 0, 0, 0)},
	};
	for (const FNamedColor& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Case.Color, Case.Expected);
	}
}

TEST(FLinearColorTest, FromColorDecodesSRGBButNotAlpha)
{
	EXPECT_EQ(FLinearColor(FColor::White), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	EXPECT_EQ(FLinearColor(FColor::Black), FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));

	// Mid grey is about 0.216 in linear space, not 0.5; the toe below 0.04045 is linear.
	const FLinearColor Decoded(FColor(128, 10, 0, 128));
	// 128 / 255 is about 0.502 and lies on the curve: ((0.502 + 0.055) / 1.055) to the power 2.4
	// is about 0.216.
	EXPECT_NEAR(Decoded.R, 0.2158605f, 1e-6f);
	// 10 / 255 is about 0.0392, below the threshold, so it is only divided by 12.92, which gives
	// about 0.003035.
	EXPECT_NEAR(Decoded.G, 0.0030352699f, 1e-8f);
	EXPECT_EQ(Decoded.B, 0.0f);
	// Alpha is a coverage and not a brightness, so it is scaled to the range 0 to 1 without the
	// curve: the same byte 128 gives about 0.502 here.
	EXPECT_NEAR(Decoded.A, 128.0f / 255.0f, 1e-7f);
}
}
