#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimInstance.generated.h"

class UAnimMontage;

// What Montage_Play answers.
UENUM(BlueprintType)
enum class EMontagePlayReturnType : uint8
{
	// The montage's length at rate 1.
	MontageLength,
	// How long it plays at the rate it was given.
	Duration,
};

// One call that an anim instance received, kept so that tests and front ends can see what was
// played and stopped.
struct FAnimMontageCall
{
	// A play, or else a stop.
	bool bPlay = true;
	// The montage given; a stop without one stops every montage.
	const UAnimMontage* Montage = nullptr;
	float PlayRate = 1.f;
	EMontagePlayReturnType ReturnValueType = EMontagePlayReturnType::MontageLength;
	float StartPosition = 0.f;
	bool bStopAllMontages = true;
	float BlendOutTime = 0.f;
	// What Montage_Play returned.
	float ReturnValue = 0.f;
};

// The animation state of a skeletal mesh component, which makes and owns it. Poses are not
// modelled: it keeps which montages play and the calls it received.
UCLASS(Transient)
class ENGINE_API UAnimInstance : public UObject
{
	GENERATED_BODY()

public:
	UAnimInstance();
	explicit UAnimInstance(const FObjectInitializer& ObjectInitializer);

	// Plays the montage from InTimeToStartMontageAt, after stopping every other montage when
	// bStopAllMontages is set; a montage that already plays starts over. Answers the montage's
	// length or its duration at InPlayRate (0 for a rate of 0), or 0 when nothing plays: no
	// montage, or one without length. A montage plays until it is stopped; its end is not modelled.
	float Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate = 1.f,
		EMontagePlayReturnType ReturnValueType = EMontagePlayReturnType::MontageLength, float InTimeToStartMontageAt = 0.f,
		bool bStopAllMontages = true);
	// Stops the montage, or every montage when none is given.
	void Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage = nullptr);
	// Whether the montage plays; with none, whether any does.
	bool Montage_IsPlaying(const UAnimMontage* Montage) const;
	// The montage started last among those that play, or null.
	UAnimMontage* GetCurrentActiveMontage() const;

	// The latest calls, oldest first; older ones are dropped beyond MaxRecordedMontageCalls.
	const TArray<FAnimMontageCall>& GetMontageCalls() const { return MontageCalls; }
	static constexpr int32 MaxRecordedMontageCalls = 64;

private:
	void RecordCall(const FAnimMontageCall& Call);

	TArray<UAnimMontage*> ActiveMontages;
	TArray<FAnimMontageCall> MontageCalls;
};
