#pragma once

#define MULTI_LINE_MACRO(X) \
	struct X { int Values[2] = {1, 2}; }; \
	UCLASS()
#include "CoreMinimal.h"
#include "Skipping.generated.h"

/* A block comment with a brace { and a UCLASS() that is not real.
   It spans lines. */
// A line comment with UPROPERTY() and a brace }

class UForward;
struct FForward;
class IForward;
enum class ENotReflected : uint8 { One, Two };
DECLARE_DELEGATE_OneParam(FNativeDelegate, int32);
DECLARE_MULTICAST_DELEGATE(FNativeMulticast);

namespace SkippingHelpers
{
	template <typename T, int N = (3 > 2)>
	struct TBox
	{
		T Values[N];
		const char* Brace() const { return "}{"; }
		char Quote() const { return '"'; }
		char Close() const { return '}'; }
	};

	inline const char* Raw() { return R"raw(unbalanced } and " quotes)raw"; }
}

template <typename T>
T Twice(T Value) { return Value + Value; }

UCLASS()
class ASkipping : public AActor
{
	// GENERATED_BODY() in a comment is not the real one.
	/* GENERATED_BODY()
	*/

	GENERATED_BODY() // <- the real one

public:
	struct FInner
	{
		int32 GetValue() const { return Value; }

	private:
		int32 Value = 0;
	};

	void Inline() { if (true) { const char* Text = "{ UPROPERTY() }"; (void)Text; } }

	template <typename T>
	T Get() const { return T{}; }

	UPROPERTY()
	int32 AfterNoise = 0;
};
