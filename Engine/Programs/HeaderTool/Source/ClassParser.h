#pragma once

#include "Model.h"
#include "TokenCursor.h"

namespace HeaderTool
{
	// Starts at UCLASS or UINTERFACE and consumes through the ';' after the class body.
	FClass ParseReflectedClass(FTokenCursor& Cursor);

	// Starts at the 'class' keyword of the I side of UInterfaceName.
	FClass ParseNativeInterface(FTokenCursor& Cursor, const std::string& InterfaceName);
}
