#include "GameManagerParameterSound.h"

namespace
{
class FParameterRecordingInstance final : public ISoundInstance
{
public:
	explicit FParameterRecordingInstance(TArray<FString>& InParameters)
		: Parameters(InParameters)
	{
	}

	void Advance(float DeltaSeconds) override {}
	bool IsFinished() const override { return false; }
	void SetIntParameter(FName Name, int32 Value) override
	{
		Parameters.Add(Name.ToString() + "=" + FString::Int32ToDecimalString(Value));
	}
	void SetTriggerParameter(FName Name) override { Parameters.Add(Name.ToString()); }

private:
	TArray<FString>& Parameters;
};
}

UGameManagerParameterSound::UGameManagerParameterSound()
{
	Duration = 0.f;
}

std::unique_ptr<ISoundInstance> UGameManagerParameterSound::CreateInstance() const
{
	return std::make_unique<FParameterRecordingInstance>(Parameters);
}
