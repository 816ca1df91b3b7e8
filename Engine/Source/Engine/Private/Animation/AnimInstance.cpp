/*
 * Keeps two lists: the montages now active, in the order they were started, and a bounded log of
 * play and stop calls. Playing or stopping updates the first and appends to the second, while the
 * queries read only the first. No code here advances time, so a montage stays active until it is
 * stopped or another play clears the list.
 */
#include "Animation/AnimInstance.h"

#include "Animation/AnimMontage.h"

UAnimInstance::UAnimInstance() = default;

UAnimInstance::UAnimInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float UAnimInstance::Montage_Play(UAnimMontage* MontageToPlay, float InPlayRate, EMontagePlayReturnType ReturnValueType,
	float InTimeToStartMontageAt, bool bStopAllMontages)
{
	FAnimMontageCall Call;
	Call.Montage = MontageToPlay;
	Call.PlayRate = InPlayRate;
	Call.ReturnValueType = ReturnValueType;
	Call.StartPosition = InTimeToStartMontageAt;
	Call.bStopAllMontages = bStopAllMontages;
	if (IsValid(MontageToPlay) && MontageToPlay->GetPlayLength() > 0.f)
	{
		if (bStopAllMontages)
		{
			ActiveMontages.Reset();
		}
		// Removing first keeps a montage listed once and moves a replayed one to the end, where
		// GetCurrentActiveMontage looks.
		ActiveMontages.Remove(MontageToPlay);
		ActiveMontages.Add(MontageToPlay);
		const float Length = MontageToPlay->GetPlayLength();
		if (ReturnValueType == EMontagePlayReturnType::MontageLength)
		{
			Call.ReturnValue = Length;
		}
		else
		{
			// Length 3 at rate 2 lasts 1.5 seconds; rate 0 would divide by zero, so it gives 0.
			Call.ReturnValue = InPlayRate != 0.f ? Length / InPlayRate : 0.f;
		}
	}
	// Logged even when the montage was refused above.
	RecordCall(Call);
	return Call.ReturnValue;
}

void UAnimInstance::Montage_Stop(float InBlendOutTime, const UAnimMontage* Montage)
{
	FAnimMontageCall Call;
	Call.bPlay = false;
	Call.Montage = Montage;
	Call.BlendOutTime = InBlendOutTime;
	RecordCall(Call);
	if (Montage)
	{
		ActiveMontages.RemoveAll([Montage](const UAnimMontage* Active) { return Active == Montage; });
	}
	else
	{
		ActiveMontages.Reset();
	}
}

bool UAnimInstance::Montage_IsPlaying(const UAnimMontage* Montage) const
{
	if (!Montage)
	{
		return ActiveMontages.Num() > 0;
	}
	for (const UAnimMontage* Active : ActiveMontages)
	{
		if (Active == Montage)
		{
			return true;
		}
	}
	return false;
}

UAnimMontage* UAnimInstance::GetCurrentActiveMontage() const
{
	return ActiveMontages.Num() > 0 ? ActiveMontages.Last() : nullptr;
}

void UAnimInstance::RecordCall(const FAnimMontageCall& Call)
{
	if (MontageCalls.Num() >= MaxRecordedMontageCalls)
	{
		MontageCalls.RemoveAt(0);
	}
	MontageCalls.Add(Call);
}
