/*
 * Pairs a failure's reason with its file and line, and renders them as one message.
 */
#include "Diagnostics.h"

#include <utility>

namespace HeaderTool
{
	FHeaderToolError::FHeaderToolError(std::string InFile, int InLine, const std::string& InReason)
		: std::runtime_error(InReason)
		, File(std::move(InFile))
		, Line(InLine)
		, Reason(InReason)
	{
	}

	std::string FHeaderToolError::Format() const
	{
		// Negative lines print like 0, without a number.
		if (Line <= 0)
		{
			return File + ": error: " + Reason;
		}
		return File + ":" + std::to_string(Line) + ": error: " + Reason;
	}
}
