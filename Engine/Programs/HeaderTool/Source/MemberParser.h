#pragma once

#include "Model.h"
#include "TokenCursor.h"

namespace HeaderTool
{
	// Both start at the UPROPERTY / UFUNCTION token and consume the whole declaration that follows,
	// including a skipped inline function body. Access is the class's access at that point.
	FProperty ParseProperty(FTokenCursor& Cursor, EAccess Access);
	FFunction ParseFunction(FTokenCursor& Cursor, EAccess Access);

	// PELLMAR_API and the like: export macros that expand to nothing here.
	bool IsApiMacro(const FToken& Token);
}
