#include "ReflectionFlags.h"

namespace HeaderTool
{
	std::string FormatFlags(FFlags Flags, std::span<const FFlagName> Names, std::string_view NoneName)
	{
		std::string Text;
		for (const FFlagName& Entry : Names)
		{
			if ((Flags & Entry.Flag) != 0)
			{
				if (!Text.empty())
				{
					Text += " | ";
				}
				Text += Entry.Name;
			}
		}
		return Text.empty() ? std::string(NoneName) : Text;
	}
}
