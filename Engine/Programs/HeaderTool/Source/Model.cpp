#include "Model.h"

namespace HeaderTool
{
	std::vector<const FFunction*> FClass::Functions() const
	{
		std::vector<const FFunction*> Result;
		for (const FMember& Member : Members)
		{
			if (const FFunction* Function = std::get_if<FFunction>(&Member))
			{
				Result.push_back(Function);
			}
		}
		return Result;
	}

	const FClass* FHeader::FindReflectedClass() const
	{
		for (const FClass& Class : Classes)
		{
			if (Class.Kind != EClassKind::NativeInterface)
			{
				return &Class;
			}
		}
		return nullptr;
	}

	const FClass* FHeader::FindClass(const std::string& Name) const
	{
		for (const FClass& Class : Classes)
		{
			if (Class.Name == Name)
			{
				return &Class;
			}
		}
		return nullptr;
	}
}
