#pragma once

#include <stdexcept>
#include <string>

namespace HeaderTool
{
	// Any problem stops the run. It is printed in the compiler's "file:line: error:" form so that
	// editors and build logs can jump straight to the offending header line.
	class FHeaderToolError : public std::runtime_error
	{
	public:
		FHeaderToolError(std::string InFile, int InLine, const std::string& InReason);

		const std::string& GetFile() const { return File; }
		int GetLine() const { return Line; }
		const std::string& GetReason() const { return Reason; }

		// A line of 0 means the error is not tied to a header line (e.g. the command line).
		std::string Format() const;

	private:
		std::string File;
		int Line;
		std::string Reason;
	};
}
