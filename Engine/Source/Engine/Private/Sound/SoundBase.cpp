#include "Sound/SoundBase.h"

namespace
{
class FTimedSoundInstance final : public ISoundInstance
{
public:
	explicit FTimedSoundInstance(float InDuration)
		: Duration(InDuration)
	{
	}

	void Advance(float DeltaSeconds) override { Elapsed += DeltaSeconds; }
	bool IsFinished() const override { return Duration > 0.f && Elapsed >= Duration; }

private:
	float Duration;
	// Frame deltas such as 1/60 s do not add up to whole seconds in single precision.
	double Elapsed = 0.0;
};
}

USoundBase::USoundBase() = default;

USoundBase::USoundBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

std::unique_ptr<ISoundInstance> USoundBase::CreateInstance() const
{
	return std::make_unique<FTimedSoundInstance>(Duration);
}
