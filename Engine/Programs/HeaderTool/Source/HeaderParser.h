#pragma once

#include "Model.h"

#include <string>
#include <string_view>

namespace HeaderTool
{
	// Reads every annotated construct of one header; Path is used as given (it should be absolute).
	FHeader ParseHeader(const std::string& Path, std::string_view Source);
}
