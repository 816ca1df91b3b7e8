#include "MetasoundSource.h"

#include "MetasoundInstance.h"

UMetaSoundSource::UMetaSoundSource()
{
	// Music plays until it is stopped.
	Duration = 0.f;
}

std::unique_ptr<ISoundInstance> UMetaSoundSource::CreateInstance() const
{
	return std::make_unique<FMetaSoundInstance>(*this);
}
