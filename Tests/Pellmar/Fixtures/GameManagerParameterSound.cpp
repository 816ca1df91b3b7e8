/*
 * Hands out playback instances that write each parameter they receive back into the sound that
 * created them. Integer parameters are stored as name=value, triggers as the bare name.
 */
#include "GameManagerParameterSound.h"

#include "Audio/AudioDevice.h"

namespace
{
class FParameterRecordingInstance final : public ISoundInstance
{
public:
	explicit FParameterRecordingInstance(const UGameManagerParameterSound& InSound)
		: Sound(InSound)
	{
	}

	void Advance(float DeltaSeconds) override {}
	// Playback never reports its end, however far it is advanced.
	bool IsFinished() const override { return false; }
	void SetIntParameter(FName Name, int32 Value) override
	{
		Record(Name.ToString() + "=" + FString::Int32ToDecimalString(Value));
	}
	void SetTriggerParameter(FName Name) override { Record(Name.ToString()); }

private:
	void Record(const FString& Parameter) const
	{
		Sound.Parameters.Add(Parameter);
		if (Sound.AudioDevice)
		{
			// Entries pair with Parameters by index only if AudioDevice was set before the first
			// parameter.
			Sound.SoundsPlayedBefore.Add(Sound.AudioDevice->GetPlayedSounds().Num());
		}
	}

	// Held by reference, so the sound must outlive its instances.
	const UGameManagerParameterSound& Sound;
};
}

UGameManagerParameterSound::UGameManagerParameterSound()
{
	Duration = 0.f;
}

std::unique_ptr<ISoundInstance> UGameManagerParameterSound::CreateInstance() const
{
	return std::make_unique<FParameterRecordingInstance>(*this);
}
