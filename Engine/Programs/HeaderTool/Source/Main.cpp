/*
 * Passes the process arguments and standard streams to RunHeaderTool, whose result becomes the
 * exit code.
 */
#include "HeaderToolMain.h"

#include <iostream>

int main(int ArgumentCount, char** ArgumentValues)
{
	return HeaderTool::RunHeaderTool(std::vector<std::string>(ArgumentValues + 1, ArgumentValues + ArgumentCount),
		std::cout, std::cerr);
}
