#pragma once

#include "CoreMinimal.h"

// The moments of an input action that handlers bind to.
enum class ETriggerEvent : uint8
{
	// Once for each press of a mapped key, as the press is processed.
	Started,
};
